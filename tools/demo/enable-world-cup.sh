#!/usr/bin/env bash
# Switches the World Cup channel on in a settings file of the demo's own
# profile: enable-world-cup.sh FILE (a preferences.json). The program reads
# that setting and never writes it, so the demo sets it before each start.
# Other settings in the file are kept; a file that is not a settings object
# is kept beside it as FILE.corrupt, as the program itself would.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: enable-world-cup.sh FILE" >&2
  exit 2
fi
file="$1"
key='"pelimora_channel_world_cup"'
mkdir -p "$(dirname "$file")"

text=""
if [ -s "$file" ]; then
  # The program writes the file on one line; a hand-edited one may span more.
  text="$(tr -d '\r\n' < "$file" | sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//')"
fi

if [ -n "$text" ] && ! [[ "$text" =~ ^\{.*\}$ ]]; then
  mv -f "$file" "$file.corrupt"
  echo "enable-world-cup: $file was no settings object; kept as $file.corrupt" >&2
  text=""
fi

inner="${text#\{}"
inner="${inner%\}}"
if [[ "$text" == *"$key"* ]]; then
  # A value the program reads (true/false, a number or a text) becomes true.
  text="$(printf '%s' "$text" \
    | sed -E "s/$key[[:space:]]*:[[:space:]]*(true|false|null|-?[0-9][0-9.eE+-]*|\"[^\"]*\")/$key:true/")"
elif [[ "$inner" =~ ^[[:space:]]*$ ]]; then
  text="{$key:true}"
else
  text="{$key:true,$inner}"
fi

tmp="$(mktemp "$file.XXXXXX")"
printf '%s' "$text" > "$tmp"
mv -f "$tmp" "$file"
