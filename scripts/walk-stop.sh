# walk-stop.sh - ends a process the walks started, and names the cores their busy loops share
# with the program; sourced by scripts/desktop-walk.sh, scripts/start-walk.sh and
# scripts/help-stack-walk.sh.
stop_pid() {   # stop_pid PID: TERM, wait up to 5 s, then KILL
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null
  for i in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# two_cores: the first two cores this shell may run on ("13,14" under `taskset -c 13,14`; one
# when it has only one), so that a walk put on some cores keeps its load there
two_cores() {
  local list part a b c out=()
  list=$(taskset -cp $$ 2>/dev/null | sed 's/.*: *//')
  IFS=, read -ra parts <<<"${list:-0}"
  for part in "${parts[@]}"; do
    part=${part%%:*} a=${part%-*} b=${part#*-}
    for ((c = a; c <= b && ${#out[@]} < 2; c++)); do out+=("$c"); done
  done
  (IFS=,; echo "${out[*]:-0}")
}

# cores_busy LIST: whether the cores listed ("0,1") were at work at least three quarters of a
# second's time already (a suite running beside the walk), so that busy loops of the walk's own
# would only take the time of the work beside it
cores_busy() {
  local list=",$1," first second
  sample() { awk -v want="$list" '$1 ~ /^cpu[0-9]+$/ && index(want, "," substr($1, 4) ",") {
      for (i = 2; i <= NF; i++) total += $i; idle += $5 + $6 } END { print total + 0, idle + 0 }' /proc/stat; }
  first=$(sample) || return 1
  sleep 1
  second=$(sample) || return 1
  awk -v a="$first" -v b="$second" 'BEGIN { split(a, x, " "); split(b, y, " "); t = y[1] - x[1]; i = y[2] - x[2];
      exit !(t > 0 && (t - i) >= 0.75 * t) }'
}
