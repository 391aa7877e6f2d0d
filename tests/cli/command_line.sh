#!/usr/bin/env bash
# The real program's command line, as a user's shell runs it: --help and
# --version print and end with 0 without any display (nothing of Qt starts),
# a wrong argument ends with 2 and a short message; the manual page names every
# option that --help lists, and the version is the same everywhere.
#
#   command_line.sh PROGRAM MANUAL_PAGE SOURCE_DIR VERSION
set -uo pipefail
program="$1" manual="$2" source="$3" version="$4"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# No display of any kind, and no platform chosen.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

expect() {  # expect CODE STDOUT_PATTERN STDERR_PATTERN ARGS...
  local code="$1" out_pattern="$2" err_pattern="$3"; shift 3
  local out err status
  out=$(mktemp) err=$(mktemp)
  timeout 20 "${bare[@]}" "$program" "$@" >"$out" 2>"$err"
  status=$?
  [ "$status" -eq "$code" ] || fail "vimora $*: exit status $status, not $code; stderr: $(head -c 300 "$err")"
  if [ -z "$out_pattern" ]; then
    [ ! -s "$out" ] || fail "vimora $*: printed on stdout: $(head -c 200 "$out")"
  else
    grep -qE "$out_pattern" "$out" || fail "vimora $*: stdout lacks /$out_pattern/: $(head -c 300 "$out")"
  fi
  if [ -z "$err_pattern" ]; then
    [ ! -s "$err" ] || fail "vimora $*: printed on stderr: $(head -c 300 "$err")"
  else
    grep -qE "$err_pattern" "$err" || fail "vimora $*: stderr lacks /$err_pattern/: $(head -c 300 "$err")"
    [ "$(wc -l <"$err")" -le 2 ] || fail "vimora $*: a long message: $(cat "$err")"
  fi
  rm -f "$out" "$err"
}

expect 0 '^Usage: vimora \[OPTION\]\.\.\.$' '' --help
expect 0 '^Usage: vimora' '' -h
expect 0 "^Vimora $version\$" '' --version
expect 0 "^Vimora $version\$" '' -v
expect 2 '' "^vimora: unknown option '--bogus'\$" --bogus
expect 2 '' "^vimora: unexpected argument 'clip.wmv'" clip.wmv
expect 2 '' "^vimora: option '-platform' needs a value\$" -platform

# Every option that --help lists is in the manual page.
options=$("${bare[@]}" "$program" --help | grep -oE '^ +(-[a-z]+, )?-{1,2}[a-z]+' | grep -oE '[a-z]+$' | sort -u)
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
  grep -qE "^\.(B|BR|BI) +(\\\\-)+$option\b" "$manual" || fail "the manual page lacks the option $option"
done
# ...and the manual page is well formed.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"

# The version of the changelog's latest entry and of the AppStream release.
changelog=$(dpkg-parsechangelog -l "$source/dist/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "dist/changelog's latest version is $changelog, not $version"
grep -q "<release version=\"$version\"" "$source/dist/org.example.Vimora.metainfo.xml" \
  || fail "the AppStream metadata has no release $version"

[ "$failures" -eq 0 ] && echo "command line: all passed"
exit $((failures > 0))
