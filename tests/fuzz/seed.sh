#!/usr/bin/env bash
# Fills the fuzzers' starting corpora with real files.   usage: tests/fuzz/seed.sh RELEASE_BUILD DATA CORPORA
# DATA is a data folder that a playtest left behind; each corpus file is the harness's selector byte, then the file.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1 data=$2 corpora=$3
store=$build/content/streaming/Store
mkdir -p "$corpora"/records "$corpora"/stored "$corpora"/links

# Writes $3 into corpus $1 behind the selector byte $2.
seed() {
  local name
  name=$(basename "$(dirname "$3")")-$(basename "$3")
  { printf "\\$(printf '%03o' "$2")"; cat "$3"; } >"$corpora/$1/$2-$name"
}

records=(save.json userprofile0.json)
for record in Inventory ProfileStats Mission Rewards Hideout Difficulty; do
  records+=("userprofile0/${record}SaveData.json")
done
for i in "${!records[@]}"; do
  seed records "$i" "$data/${records[$i]}"
  seed stored "$i" "$data/${records[$i]}"
done
for layout in content/resources/*HideoutLayout.json; do seed records 8 "$layout"; done
echo '{"WindowWidth":800,"WindowHeight":600,"FastFollowPacks":["a"],"ContentAddress":"http://127.0.0.1:1"}' >"$corpora/platform.json"
seed records 9 "$corpora/platform.json"
seed stored 8 "$corpora/platform.json"
echo '{"Integers":{"a":1},"Texts":{"b":"c"}}' >"$corpora/preferences.json"
seed stored 9 "$corpora/preferences.json"
rm "$corpora/platform.json" "$corpora/preferences.json"
seed records 11 content/resources/MM/defaultConfig.json
seed stored 11 content/resources/MM/defaultConfig.json
for file in "$store"/storedata/*/ShopData.*.json; do seed records 12 "$file"; done
for file in "$store"/storecontent/*/ShopCopy.*.json; do seed records 13 "$file"; done
seed stored 12 "$build/content/catalogue.json"

for link in targetScene=ShopView targetScene=HideoutView targetLocation=City targetCharacter=Mirrah \
  'targetVehicle=com.brackenloft.vehicle&targetScene=CharacterHubView' 'targetScene=ShopView&pack=starter'; do
  printf 'dovorave://%s' "$link" >"$corpora/links/$link"
  printf '\x0f%s' "$link" >"$corpora/records/15-$link"
done
