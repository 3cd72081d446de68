#!/usr/bin/env bash
# z51ctl's commands are listed in its --help text, its manual page and its
# bash completion. This holds the other two against --help: every command
# and every option it lists must be in the manual page's entry for the
# command and offered by the completion, and the completion may offer no
# command --help does not know. Fails naming what differs.
#
#   tests/cli/command_table_test.sh PATH-TO-z51ctl
set -euo pipefail
cd "$(dirname "$0")/../.."
ctl=$1
man=docs/man/z51ctl.1.scd
completion=packaging/z51ctl.bash-completion
faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

# "  settings write [--no-verify] ... FILE" -> "settings write|--no-verify ..."
declare -A help_options=()
while IFS= read -r line; do
  [[ $line =~ ^\ \ ([a-z][a-z-]*)(\ ([a-z][a-z-]*))?(.*)$ ]] || continue
  command=${BASH_REMATCH[1]}
  case $command in settings | log | firmware) command+=" ${BASH_REMATCH[3]}" ;; esac
  options=$(grep -oE -- '(^|[[ ])(-o|--[a-z-]+)' <<< "${BASH_REMATCH[4]}" | tr -d '[ ' | sort -u | tr '\n' ' ' || true)
  help_options[$command]=$options
done < <("$ctl" --help)
[ ${#help_options[@]} -gt 10 ] || fault "--help lists only ${#help_options[@]} commands"

# The completion's words: the top-level commands, each group's subcommands,
# and each command's options.
top=$(grep -oE 'compgen -W "ports [^"]*"' "$completion" | sed -E 's/compgen -W "([^"]*)"/\1/')
for command in "${!help_options[@]}"; do
  group=${command%% *}
  sub=${command#* }
  [[ " $top " == *" $group "* ]] || fault "completion: no command $group"
  if [ "$sub" != "$command" ]; then
    subs=$(grep -E "^ +$group\) subs=" "$completion" | sed -E 's/.*subs="([^"]*)".*/\1/')
    [[ " $subs " == *" $sub "* ]] || fault "completion: no subcommand $command"
  fi
  offered=$(grep -E "\"$command\"( \\||\))|\| \"$command\"\)|^ +$command\)" "$completion" | grep -oE 'options="[^"]*"' | sed -E 's/options="([^"]*)"/\1/' || true)
  for option in ${help_options[$command]}; do
    [[ " $offered " == *" $option "* ]] || fault "completion: $command does not offer $option"
  done

  # The manual page's entry line starts with the command in bold.
  entry=$(grep -E "^\*$command[* ]" "$man" | head -n 1 || true)
  [ -z "$entry" ] && entry=$(grep -E "(^|, )\*$command\*" "$man" | head -n 1 || true)
  if [ -z "$entry" ]; then
    fault "manual page: no entry for $command"
    continue
  fi
  for option in ${help_options[$command]}; do
    [[ $entry =~ (^|[^a-z-])$option([^a-z-]|$) ]] || fault "manual page: $command without $option"
  done
done
for word in $top; do
  found=0
  for command in "${!help_options[@]}"; do [ "${command%% *}" = "$word" ] && found=1; done
  [ $found = 1 ] || fault "completion offers $word, which --help does not list"
done

if [ $faults -gt 0 ]; then
  echo "$faults differences from z51ctl --help." >&2
  exit 1
fi
echo "The manual page and the completion list the ${#help_options[@]} commands of --help with their options."
