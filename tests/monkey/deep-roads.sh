#!/bin/sh
# deep-roads.sh STATS...: the stats of short random-use runs (monkey --stats).
# Fails when a kind of road never reached its last step in any of them, or
# when a kind never began: the roads no longer go deep.
kinds="curves standard-figure polygon hand-drawn picture land-plot solving"
status=0
for kind in $kinds; do
  finished=$(cat "$@" | awk -v k="$kind" '$1 == "monkey:" && $2 == "road" && $3 == k { n += $5 } END { print n + 0 }')
  if [ "$finished" -eq 0 ]; then
    echo "road $kind: never reached its last step"
    status=1
  else
    echo "road $kind: reached its last step $finished times"
  fi
done
exit $status
