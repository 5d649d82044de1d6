# The bench's plot: frame time against live stamps, and each scene's first frame against its
# floor. Run by bench/run-goals with out, stamps and first set.
set terminal svg size 960,420 font "DejaVu Sans,12" background "#ffffff"
set output out
set multiplot layout 1,2
set grid ytics lc rgb "#dddddd"

set title "Frame at 1080 x 1920 against live stamps"
set key bottom right
set xlabel "live stamps"
set ylabel "ms per frame (median)"
set yrange [0:*]
plot stamps using 1:2 with linespoints lw 2 pt 7 lc rgb "#7b4fd0" title "stamps still", \
     stamps using 1:4 with linespoints lw 2 pt 5 lc rgb "#e0609a" title "one more each frame", \
     stamps using 1:3 with linespoints lw 2 pt 6 dt 2 lc rgb "#9aa0a6" title "floor: no stamps, drawn in turn"

set title "Cold start to the first frame"
set key below
set xlabel "scene"
set ylabel "ms (median)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set boxwidth 0.9
set yrange [0:*]
plot first using 2:xtic(1) lc rgb "#7b4fd0" title "game", \
     first using 3 lc rgb "#9aa0a6" title "floor: minimal SDL program"
unset multiplot
