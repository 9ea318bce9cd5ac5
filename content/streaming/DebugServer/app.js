const POLL_MILLISECONDS = 1000;

const byId = (id) => document.getElementById(id);
const element = (tag, properties) => Object.assign(document.createElement(tag), properties);

async function ask(route, query = {}) {
  const pairs = Object.entries(query).map(([name, value]) => `${name}=${encodeURIComponent(value)}`);
  return (await fetch(`${route}?${pairs.join("&")}`)).text();
}

let shownLog;

async function refreshLog() {
  const html = await ask("/console/out");
  if (html === shownLog) return;
  const log = byId("log");
  const atEnd = log.scrollTop + log.clientHeight >= log.scrollHeight - 4;
  // The game escapes whatever it puts between its own markup.
  log.innerHTML = shownLog = html;
  if (atEnd) log.scrollTop = log.scrollHeight;
}

let shownGraph;
const openPaths = new Set();

function branch(item, parentPath) {
  const className = item.Active ? "" : "inactive";
  if (item.Children.length === 0) return element("div", {className: `leaf ${className}`, textContent: item.Name});
  const path = `${parentPath}/${item.Name}`;
  const details = element("details", {className, open: openPaths.has(path)});
  details.ontoggle = () => (details.open ? openPaths.add(path) : openPaths.delete(path));
  details.append(element("summary", {textContent: item.Name}), ...item.Children.map((child) => branch(child, path)));
  return details;
}

async function tick() {
  const {sceneGraph, methodTriggered} = JSON.parse(await ask("/project/tick"));
  byId("status").textContent = methodTriggered ? "The command has run." : "";
  if (methodTriggered) await ask("/debugButtons/methodRunReciept");
  if (!sceneGraph || sceneGraph === shownGraph) return;
  shownGraph = sceneGraph;
  byId("hierarchy").replaceChildren(...JSON.parse(sceneGraph).Children.map((item) => branch(item, "")));
}

function commandForm(line) {
  const [, name, types] = line.match(/^(.*?)\[(.*?)\]/);
  const inputs = types.split(",").filter(Boolean).map((placeholder) => element("input", {placeholder}));
  const form = element("form");
  form.append(element("button", {textContent: name}), ...inputs);
  form.onsubmit = async (event) => {
    event.preventDefault();
    const command = [name, ...inputs.map((input) => input.value)].join(",");
    byId("answer").textContent = await ask("/debugButtons/callFunction", {command});
  };
  return form;
}

async function connect() {
  byId("info").textContent = Object.values(JSON.parse(await ask("/project/info"))).join(" · ");
  const listing = await ask("/debugButtons/getFunctions");
  byId("buttons").replaceChildren(...listing.split("\n").filter(Boolean).map(commandForm));
}

let historyIndex = -1;

async function recall(input, index) {
  const command = index < 0 ? "" : await ask("/console/commandHistory", {index});
  if (index >= 0 && !command) return;
  historyIndex = Math.max(index, -1);
  input.value = command;
}

byId("command").onkeydown = async (event) => {
  const input = event.target;
  if (!["Enter", "Tab", "ArrowUp", "ArrowDown"].includes(event.key)) return;
  event.preventDefault();
  if (event.key === "ArrowUp") return recall(input, historyIndex + 1);
  if (event.key === "ArrowDown") return recall(input, historyIndex - 1);
  const command = input.value;
  if (event.key === "Tab") {
    input.value = await ask("/console/complete", {command});
  } else {
    await recall(input, -1);
    await ask("/console/run", {command});
  }
  await refreshLog();
};

async function poll(connected) {
  try {
    if (!connected) await connect();
    await Promise.all([refreshLog(), tick()]);
    connected = true;
  } catch {
    byId("status").textContent = "The game does not answer.";
    connected = false;
  }
  setTimeout(poll, POLL_MILLISECONDS, connected);
}

poll(false);
