/*
 * Answers what a player could see and press right now by walking the live scenes. Nothing is
 * cached, so an answer holds only until the game moves on. FindVisible turns a name or path into
 * nodes, and PointOf narrows those to one point by way of MiddleOf. The name lookup and the button
 * list share IsVisible, so a change there shifts both.
 */
#include "playtest/Sight.h"

#include "app/startup/Services.h"
#include "app/view/BaseOverlay.h"
#include "app/view/BasePopup.h"
#include "app/view/BaseView.h"
#include "platform/core/Json.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerSystem.h"
#include "platform/ui/Selectable.h"
#include "runner/engine/GameEngine.h"

namespace playtest {
namespace {

// Both parts are required, which lets MiddleOf use the RectTransform without a null check.
bool IsInterface(const Node& node) {
    return node.Get<RectTransform>() && node.GetInParent<Canvas>();
}

// An active interface node is hidden only if it has graphics and none of them is visible. A bare
// container or a world object needs only to be active.
bool IsVisible(const Node& node) {
    if (!node.ActiveInHierarchy() || node.Doomed()) return false;
    const std::vector<Ref<Graphic>> graphics = node.GetAllInChildren<Graphic>();
    return !IsInterface(node) || graphics.empty() ||
           std::ranges::any_of(graphics, [](const Ref<Graphic>& graphic) { return graphic->Visible(); });
}

void CollectNamed(Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
    if (node.Name() == name) found.emplace_back(node);
    for (Node* child : node.RawChildren()) CollectNamed(*child, name, found);
}

// A world object is projected through the first enabled camera whose mask has its layer, or yields
// nothing if there is none. The collider's centre is preferred to the node's own position.
std::optional<Vec2> MiddleOf(const Node& node) {
    if (IsInterface(node)) return node.Get<RectTransform>()->ScreenCenter();
    const Ref<Collider> collider = node.GetInChildren<Collider>();
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        if (!camera->Enabled() || !camera->CullingMask.Has(node.Layer())) continue;
        return Vec2(camera->WorldToScreenPoint(collider ? collider->WorldBounds().Center() : node.Position()));
    }
    return std::nullopt;
}

bool IsOnScreen(Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, Vec2(0))) && glm::all(glm::lessThanEqual(point, Screen::Size()));
}

std::vector<Ref<Node>> VisibleButtons() {
    std::vector<Ref<Node>> buttons;
    for (const Ref<Selectable>& control : Scenes::FindAll<Selectable>()) {
        // ButtonPoints dereferences MiddleOf unchecked, and the interface test here is what
        // guarantees a value.
        if (IsInterface(control->GetNode()) && IsVisible(control->GetNode())) buttons.emplace_back(control->GetNode());
    }
    return buttons;
}

// Lists every screen found of that kind, shown or not, so a name may appear here while
// IsScreenShown still says false.
template <class Kind>
Json NamesOf() {
    Json names = Json::array();
    for (const Ref<Kind>& screen : Scenes::FindAll<Kind>()) names.push_back(screen->GetTypeName());
    return names;
}

}  // namespace

bool IsScreenShown(std::string_view name) {
    if (!Services::View()) return false;
    return std::ranges::any_of(Scenes::FindAll<BaseScreen>(), [&](const Ref<BaseScreen>& screen) {
        // A wipe hides only the current view; a popup or overlay still counts as shown during it.
        const bool covered = screen == Services::View()->CurrentView() && Services::View()->IsTransitionShowing();
        return screen->GetTypeName() == name && screen->IsShown() && !covered;
    });
}

Ref<GameEngine> RunOnScreen() {
    // IsScreenShown must come first: it is false without a view service, which keeps the next call
    // off a null.
    if (!IsScreenShown("GameView") || Services::View()->ArePopupsShowing()) return nullptr;
    return Scenes::FindFirst<GameEngine>();
}

std::vector<Ref<Node>> FindVisible(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : Scenes::AllRoots()) CollectNamed(*root, path.substr(0, slash), found);
    // For "Shop/List/Buy", each node named "Shop" at any depth is asked for "List/Buy". Those
    // without such a child become null and are dropped below.
    if (slash != path.npos) {
        for (Ref<Node>& node : found) node = node->Find(path.substr(slash + 1));
    }
    std::erase_if(found, [](const Ref<Node>& node) { return !node || !IsVisible(*node); });
    return found;
}

std::optional<Vec2> PointOf(std::string_view path) {
    std::optional<Vec2> point;
    for (const Ref<Node>& node : FindVisible(path)) {
        // A control that waits below the edge, to slide in later, cannot be pressed yet.
        const std::optional<Vec2> middle = MiddleOf(*node);
        if (!middle || !IsOnScreen(*middle)) continue;
        // Kept even if something covers it, so when no match is on top the last one on the screen
        // is returned.
        point = middle;
        const Ref<Graphic> top = PointerSystem::GraphicAt(*point);
        if (top && top->GetNode().IsUnder(*node)) break;
    }
    return point;
}

std::vector<Vec2> ButtonPoints() {
    std::vector<Vec2> points;
    for (const Ref<Node>& button : VisibleButtons()) points.push_back(*MiddleOf(*button));
    return points;
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    if (!node.ActiveInHierarchy()) return texts;
    for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
        if (text->Visible() && !text->PlainText().empty()) texts.push_back(text->PlainText());
    }
    return texts;
}

std::string DescribeScreen() {
    Json buttons = Json::array(), texts = Json::array();
    for (const Ref<Node>& button : VisibleButtons()) buttons.push_back(button->Name());
    for (const Ref<Node>& root : Scenes::AllRoots()) {
        for (const std::string& text : TextsOf(*root)) texts.push_back(text);
    }
    const Ref<BaseView> view = Services::View() ? Services::View()->CurrentView() : nullptr;
    // Looked up directly rather than through RunOnScreen, so the state is reported even under a
    // popup.
    const Ref<GameEngine> engine = Scenes::FindFirst<GameEngine>();
    return DumpJson({{"view", view ? Json(view->GetTypeName()) : Json()},
                     {"popups", NamesOf<BasePopup>()},
                     {"overlays", NamesOf<BaseOverlay>()},
                     {"buttons", buttons},
                     {"texts", texts},
                     {"time_scale", Time::Scale()},
                     {"state", engine ? Json(EnumName(engine->CurrentState())) : Json()}});
}

}  // namespace playtest
