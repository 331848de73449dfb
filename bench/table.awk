# Turns the benchmarks' figures into the one table that bench/run prints.
# Input lines (bench/run collects them):
#   core FS NAME NANOSECONDS         median of Google Benchmark's repetitions
#   fs FS TYPE                       the file system a core run used
#   soft FS NAME NANOSECONDS         the same with the integer extended arithmetic
#   click SCENARIO COMMAND MILLIS    click to painted window, median
#   points SCENARIO COUNT            distinct points the series hold
#   click changingN COMMAND MILLIS   the same after N runs on changing samples
#   memory changing START PEAK RAW   KiB: resident at start, peak after the
#                                    changing runs, the raw size of the points
#   startup PROGRAM MILLIS KIB       process start to first paint, peak memory
#                                    (bare: the baseline; text, chart: references;
#                                    exercise: to the end of the six commands)
#   export MILLIS                    descstat --export, process start to exit
#   class FORMAT MILLIS              descstat --class over 200 folders, per folder
#                                    (none: class.csv alone; all: every format)
#   classmemory FOLDERS KIB          peak memory of a class run, every format
BEGIN {
  CoreTarget = 1.5; AccumulatedTarget = 2; StartupTarget = 1.5
  ClassNoneTarget = 0.1; ClassAllTarget = 1.5; ClassMemoryTarget = 1.1
  ChangingTarget = 10; ChangingMemoryTarget = 2; ExerciseTarget = 1.4; StartupChartTarget = 1.1
  Baseline = "BareFileRoundTrip"

  split("ReadAndSort Grouping DistributionPointLists PolygonPointLists SampleMoments Texts", pieces, " ")
  split("ChartCommandCore TablesCommandCore ChartsWindowCommandCore MomentsCommandCore", commandCores, " ")
  split("SampleMoments Texts ChartCommandCore TablesCommandCore ChartsWindowCommandCore MomentsCommandCore", softPieces, " ")
  label["ReadAndSort"] = "read + sort, dann.rez written"
  label["Grouping"] = "grouping"
  label["DistributionPointLists"] = "distribution points"
  label["PolygonPointLists"] = "polygon + histogram points"
  label["SampleMoments"] = "moments"
  label["Texts"] = "texts (range, tables, moments)"
  label["ChartCommandCore"] = "chart command"
  label["TablesCommandCore"] = "tables command"
  label["ChartsWindowCommandCore"] = "charts window command"
  label["MomentsCommandCore"] = "moments command"

  split("chart tables charts-window moments hide-tables hide-chart", commands, " ")
  split("first after1000 after10000 alternating", scenarios, " ")
  scenarioLabel["first"] = "first run"
  scenarioLabel["after1000"] = "after 1,000 runs"
  scenarioLabel["after10000"] = "after 10,000 runs"
  scenarioLabel["alternating"] = "1,000 alternating runs"

  split("chart charts-window", changingCommands, " ")
  split("1000 10000", changingMarks, " ")
  changingLabel[1] = "1,000"; changingLabel[2] = "10,000"

  split("text chart", references, " ")
  referenceLabel["text"] = "+ label"
  referenceLabel["chart"] = "+ label + chart"
}

$1 == "core"    { core[$2, $3] = $4; coreSeen[$2] = 1 }
$1 == "fs"      { fsType[$2] = $3 }
$1 == "soft"    { soft[$2, $3] = $4; softSeen[$2] = 1 }
$1 == "click"   { click[$2, $3] = $4; clicksSeen = 1 }
$1 == "points"  { points[$2] = $3 }
$1 == "memory"  { memoryStart = $3; memoryPeak = $4; memoryPoints = $5 }
$1 == "startup" { startMillis[$2] = $3; startKiB[$2] = $4 }
$1 == "export"  { exportMillis = $2 }
$1 == "class"   { classMillis[$2] = $3 }
$1 == "classmemory" { classKiB[$2] = $3 }

function micros(ns) { return sprintf("%.2f µs", ns / 1000) }
# Widths count bytes in awk; "µ" takes two.
function row(measure, figure, baseline, ratio, target, met,    width) {
  width = 11 + (index(figure, "µ") > 0)
  printf("| %-50s | %" width "s | %-26s | %6s | %-17s | %-3s |\n", measure, figure, baseline, ratio, target, met)
}
function verdict(ratio, target) { return ratio <= target ? "yes" : "NO" }
function coreRows(fs, title,    i, name, r) {
  if (!(fs in coreSeen)) return
  row("core on " fs " (" fsType[fs] "): bare file round trip", micros(core[fs, Baseline]), "(baseline)", "1.00", "", "")
  for (i = 1; i in pieces; i++) {
    name = pieces[i]; r = core[fs, name] / core[fs, Baseline]
    row("core on " fs ": " label[name], micros(core[fs, name]), "round trip", sprintf("%.2f", r), "", "")
  }
  for (i = 1; i in commandCores; i++) {
    name = commandCores[i]; r = core[fs, name] / core[fs, Baseline]
    row("core on " fs ": " label[name], micros(core[fs, name]), "round trip", sprintf("%.2f", r),
        "<= " CoreTarget, verdict(r, CoreTarget))
  }
}
# What the integer extended arithmetic costs, against the x87's.
function softRows(fs,    i, name, r) {
  if (!(fs in softSeen)) return
  for (i = 1; i in softPieces; i++) {
    name = softPieces[i]; r = soft[fs, name] / core[fs, name]
    row("soft extended, " fs ": " label[name], micros(soft[fs, name]), "x87 extended", sprintf("%.2f", r), "", "")
  }
}

END {
  row("measure", "figure", "baseline", "ratio", "target", "met")
  print "|----------------------------------------------------|-------------|----------------------------|--------|-------------------|-----|"
  coreRows("ram")
  softRows("ram")
  coreRows("disk")

  if (clicksSeen) {
    growth = points["alternating"] / points["first"]
    for (c = 1; c in commands; c++) {
      command = commands[c]; first = click["first", command]
      for (s = 1; s in scenarios; s++) {
        scenario = scenarios[s]; figure = click[scenario, command]
        measure = "click " command ", " scenarioLabel[scenario]
        if (scenario == "first") { row(measure, sprintf("%.3f ms", figure), "(baseline)", "1.00", "", ""); continue }
        r = figure / first; target = ""; met = ""
        if (scenario == "after10000") { target = "<= " AccumulatedTarget; met = verdict(r, AccumulatedTarget) }
        if (scenario == "alternating") {
          target = sprintf("<= %.2f (points)", growth); met = verdict(r, growth)
        }
        row(measure, sprintf("%.3f ms", figure), "first run", sprintf("%.2f", r), target, met)
      }
    }
    for (c = 1; c in changingCommands; c++) {
      command = changingCommands[c]; first = click["first", command]
      for (m = 1; m in changingMarks; m++) {
        figure = click["changing" changingMarks[m], command]
        if (figure == "") continue
        r = figure / first; target = ""; met = ""
        if (changingMarks[m] == 10000) { target = "<= " ChangingTarget; met = verdict(r, ChangingTarget) }
        row("click " command ", after " changingLabel[m] " changing runs", sprintf("%.3f ms", figure),
            "first run", sprintf("%.2f", r), target, met)
      }
    }
    if (memoryPoints > 0) {
      r = (memoryPeak - memoryStart) / memoryPoints
      row("peak memory after 10,000 changing runs", sprintf("%.1f MiB", memoryPeak / 1024),
          sprintf("%.0f MiB + points %.0f MiB", memoryStart / 1024, memoryPoints / 1024), sprintf("%.2f", r),
          "<= " ChangingMemoryTarget " (points)", verdict(r, ChangingMemoryTarget))
    }
    row("distinct points held, one sample", points["first"], "", "", "", "")
    row("distinct points held, two samples alternating", points["alternating"], "one sample", sprintf("%.2f", growth), "", "")
  } else {
    row("clicks: not measured (the windows are not built)", "", "", "", "", "")
  }

  if ("descstat" in startMillis) {
    for (i = 1; i in references; i++) {
      name = references[i]
      if (!(name in startMillis)) continue
      r = startMillis[name] / startMillis["bare"]
      row("start-up, ref.: bare window " referenceLabel[name], sprintf("%.1f ms", startMillis[name]),
          sprintf("bare window %.1f ms", startMillis["bare"]), sprintf("%.2f", r), "", "")
      r = startKiB[name] / startKiB["bare"]
      row("peak memory, ref.: bare window " referenceLabel[name], sprintf("%.1f MiB", startKiB[name] / 1024),
          sprintf("bare window %.1f MiB", startKiB["bare"] / 1024), sprintf("%.2f", r), "", "")
    }
    r = startMillis["descstat"] / startMillis["bare"]
    row("start-up to first paint", sprintf("%.1f ms", startMillis["descstat"]),
        sprintf("bare window %.1f ms", startMillis["bare"]), sprintf("%.2f", r), "<= " StartupTarget, verdict(r, StartupTarget))
    if ("chart" in startMillis) {
      r = startMillis["descstat"] / startMillis["chart"]
      row("start-up to first paint, against the chart program", sprintf("%.1f ms", startMillis["descstat"]),
          sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r),
          "<= " StartupChartTarget, verdict(r, StartupChartTarget))
      if ("exercise" in startMillis) {
        r = startMillis["exercise"] / startMillis["chart"]
        row("whole exercise (start, six commands painted)", sprintf("%.1f ms", startMillis["exercise"]),
            sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r),
            "<= " ExerciseTarget, verdict(r, ExerciseTarget))
      }
    }
    r = startKiB["descstat"] / startKiB["bare"]
    row("start-up peak memory", sprintf("%.1f MiB", startKiB["descstat"] / 1024),
        sprintf("bare window %.1f MiB", startKiB["bare"] / 1024), sprintf("%.2f", r), "<= " StartupTarget, verdict(r, StartupTarget))
  } else {
    row("start-up: not measured (the windows are not built)", "", "", "", "", "")
  }
  # No target: a reference for what the exercise costs beyond start-up.
  if (exportMillis != "" && startMillis["bare"] != "") {
    row("--export, whole process (4 commands, 11 files)", sprintf("%.1f ms", exportMillis),
        sprintf("bare window %.1f ms", startMillis["bare"]), sprintf("%.2f", exportMillis / startMillis["bare"]), "", "")
  }
  # A class: per folder against the bare chart program's start-up, and
  # peak memory of 1,000 folders against 20 (nothing may accumulate).
  if ("none" in classMillis && startMillis["chart"] != "") {
    r = classMillis["none"] / startMillis["chart"]
    row("--class, per folder of 200, --format none", sprintf("%.2f ms", classMillis["none"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ClassNoneTarget, verdict(r, ClassNoneTarget))
    r = classMillis["all"] / startMillis["chart"]
    row("--class, per folder of 200, every format", sprintf("%.2f ms", classMillis["all"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ClassAllTarget, verdict(r, ClassAllTarget))
  }
  if (classKiB[20] > 0) {
    r = classKiB[1000] / classKiB[20]
    row("--class peak memory, 1,000 folders", sprintf("%.1f MiB", classKiB[1000] / 1024),
        sprintf("20 folders %.1f MiB", classKiB[20] / 1024), sprintf("%.2f", r), "<= " ClassMemoryTarget, verdict(r, ClassMemoryTarget))
  }
}
