#!/usr/bin/env bash
# scripts/start.sh on a stand-in checkout whose cmake only records what it was
# asked and leaves the programs of the targets it built: both programs must be
# built, with STANMON_JOBS parallel jobs, and Stanmon started in run/.
set -euo pipefail
source_top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

top=$work/checkout
mkdir -p "$top/scripts" "$work/bin"
cp "$source_top/scripts/start.sh" "$top/scripts/"
printf '#!/usr/bin/env bash\n' >"$top/scripts/install-deps.sh"
cat >"$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >>"$CMAKE_LOG"
[ "$1" = "--build" ] || exit 0
build=$2
shift 2
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --target) shift; while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do targets+=("$1"); shift; done ;;
    *) shift ;;
  esac
done
for t in "${targets[@]}"; do
  mkdir -p "$build/$t"
  printf '#!/usr/bin/env bash\necho "%s started in $PWD"\n' "$t" >"$build/$t/$t"
  chmod +x "$build/$t/$t"
done
FAKE
chmod +x "$work/bin/cmake"

export CMAKE_LOG=$work/cmake.log
started=$(STANMON_JOBS=3 PATH="$work/bin:$PATH" bash "$top/scripts/start.sh")

fail() { echo "FAIL: $*"; cat "$CMAKE_LOG"; exit 1; }
[ -x "$top/build/release/stanmon/stanmon" ] || fail "no build/release/stanmon/stanmon"
[ -x "$top/build/release/stanplan/stanplan" ] || fail "no build/release/stanplan/stanplan"
grep -q -- "--build $top/build/release -j 3 " "$CMAKE_LOG" || fail "the build ignores STANMON_JOBS"
[ "$started" = "stanmon started in $top/run" ] || fail "started: $started"
echo "start.sh builds both programs with STANMON_JOBS jobs and starts Stanmon in run/"
