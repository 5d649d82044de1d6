# The bench's plot, one panel per family of goals: the first frame against its floor, memory
# against its floor, drawing under live stamps, the headless plays, the build and the browser.
# Run by bench/run-goals with dir set to the folder of its data files.
has(name) = system("test -s '" . dir . "/" . name . "' && echo 1 || echo 0") + 0
file(name) = dir . "/" . name

set terminal svg size 1440,840 font "DejaVu Sans,12" background "#ffffff"
set output file("performance.svg")
set multiplot layout 2,3
set grid ytics lc rgb "#dddddd"
set style fill solid 0.8 border -1

# First frame: each scene's ratio to the floor, at both sizes, on all cores and on two.
set title "First frame: game / floor (median of 5)"
set key top left font ",10"
set xlabel "scene"
set ylabel "ratio to the floor"
set yrange [0:*]
set xrange [-0.5:*]
set arrow 1 from graph 0, first 2 to graph 1, first 2 nohead dt 2 lw 2 lc rgb "#d04848"
plot file("first-frame.dat") using 3:(strcol(1) eq "540x960" && strcol(2) eq "all-cores" ? $6 : 1/0) \
       with linespoints lw 2 pt 7 lc rgb "#7b4fd0" title "540 x 960, all cores", \
     "" using 3:(strcol(1) eq "540x960" && strcol(2) eq "2-cores" ? $6 : 1/0) \
       with linespoints lw 2 pt 5 lc rgb "#e0609a" title "540 x 960, 2 cores", \
     "" using 3:(strcol(1) eq "1080x1920" && strcol(2) eq "all-cores" ? $6 : 1/0) \
       with linespoints lw 2 pt 6 dt 3 lc rgb "#3a8fb7" title "1080 x 1920, all cores", \
     "" using 3:(strcol(1) eq "1080x1920" && strcol(2) eq "2-cores" ? $6 : 1/0) \
       with linespoints lw 2 pt 4 dt 3 lc rgb "#e09a30" title "1080 x 1920, 2 cores", \
     NaN with lines dt 2 lw 2 lc rgb "#d04848" title "goal"
unset arrow 1
set xrange [*:*]

# Memory: each scene's peak above the floor at 1080 x 1920, and a whole play in the window.
set title "Peak RSS above the floor"
set xlabel "scene (1080 x 1920, first second) and a whole play (540 x 960 window)"
set ylabel "MB above the floor"
set boxwidth 0.7
set key below
set xtics ("whole\nplay" 14.5)
set xtics add (0, 2, 4, 6, 8, 10, 12)
set arrow 2 from -0.5, first 80 to 12.5, first 80 nohead dt 2 lw 2 lc rgb "#d04848"
set arrow 3 from 13.9, first 100 to 15.1, first 100 nohead dt 2 lw 2 lc rgb "#d04848"
plot file("memory.dat") using 1:($2-$3) with boxes lc rgb "#7b4fd0" title "a scene's first second", \
     file("whole-play.dat") using (14.5):($2-$3) with boxes lc rgb "#e0609a" title "model one played through", \
     NaN with lines dt 2 lw 2 lc rgb "#d04848" title "goals: +80 and +100 MB"
unset arrow 2
unset arrow 3
set xtics autofreq

# Drawing: a frame under live stamps against the same frame under none.
set title "Frame at 1080 x 1920 against live stamps"
set key inside bottom right
set xlabel "live stamps"
set ylabel "ms per frame (median)"
plot file("stamps.dat") using 1:2 with linespoints lw 2 pt 7 lc rgb "#7b4fd0" title "stamps still", \
     "" using 1:4 with linespoints lw 2 pt 5 lc rgb "#e0609a" title "one more each frame", \
     "" using 1:3 with linespoints lw 2 pt 6 dt 2 lc rgb "#9aa0a6" title "floor: no stamps, drawn in turn"

# Headless: each model played end to end on two cores.
set title "Headless autoplay on 2 cores (goal: all ten in 3 s)"
set key top left
set xlabel "model"
set ylabel "seconds"
set boxwidth 0.7
set xtics 1
if (has("headless.dat")) {
  plot file("headless.dat") using 1:($2/1000) with boxes lc rgb "#3a8fb7" title "one play, wall time", \
       "" using 1:(0.3) with lines dt 2 lw 2 lc rgb "#d04848" title "a tenth of the goal"
} else {
  set label 2 "not measured in this run" at graph 0.5, graph 0.5 center
  plot [0:1][0:1] -1 notitle
  unset label 2
}
set xtics autofreq

# The build and the size: each figure against its goal.
set title "Build and size: figure / goal"
set key off
set xlabel ""
set ylabel "share of the goal"
set boxwidth 0.6
set yrange [0:1.2]
set arrow 4 from graph 0, first 1 to graph 1, first 1 nohead dt 2 lw 2 lc rgb "#d04848"
set xtics ("installed size" 0, "clean build, 2 cores" 1)
set xrange [-0.6:1.6]
plot file("size-build.dat") using 1:2 with boxes lc rgb "#7b4fd0"
set xrange [*:*]
unset arrow 4
set xtics autofreq
set yrange [0:*]

# The browser page against the emscripten page that shows one frame.
set title "Browser: first frame and first visit"
set key top left
set ylabel "ratio to the floor page / share of the goal"
set xlabel ""
if (has("browser.dat")) {
  set boxwidth 0.6
  set xtics rotate by -20
  plot file("browser.dat") using 0:2:xtic(1) with boxes lc rgb "#e09a30" title "figure / floor or goal"
} else {
  set label 1 "not measured in this run" at graph 0.5, graph 0.5 center
  unset ylabel
  unset border
  unset tics
  plot [0:1][0:1] -1 notitle
  unset label 1
}
unset multiplot
