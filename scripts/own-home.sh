# Sourced by the project's test and benchmark scripts: the rest of the run
# gets a home of its own (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME),
# removed when the script ends, so no remembered port, backup or cached map
# tile lands in the user's files; and the C locale.
z51_own_home=$(mktemp -d "${TMPDIR:-/tmp}/z51-home-XXXXXX")
mkdir -p "$z51_own_home/config" "$z51_own_home/data" "$z51_own_home/cache"
export HOME="$z51_own_home" XDG_CONFIG_HOME="$z51_own_home/config" XDG_DATA_HOME="$z51_own_home/data" \
  XDG_CACHE_HOME="$z51_own_home/cache"
trap 'rm -rf "$z51_own_home"' EXIT
# The programs speak their own language, Russian, whatever the locale of the
# user who runs the script.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
