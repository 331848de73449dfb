# Turns the benchmarks' figures into the one table that bench/run prints.
# Input lines (bench/run collects them):
#   core FS NAME NANOSECONDS         median of Google Benchmark's repetitions
#   fs FS TYPE                       the file system a core run used
#   soft FS NAME NANOSECONDS         the same with the integer extended arithmetic
#   click SCENARIO COMMAND MILLIS    click to painted window, median (first,
#                                    third: runs of fresh programs in one
#                                    process; fresh: a fresh process's first)
#   points SCENARIO COUNT            distinct points the series hold
#   click changingN COMMAND MILLIS   the same after N runs on changing samples
#   memory changing START PEAK RAW   KiB: resident at start, peak after the
#                                    changing runs, the raw size of the points
#   startup PROGRAM MILLIS KIB       process start to first paint, peak memory
#                                    (bare: the baseline; text, chart: references;
#                                    exercise: to the end of the six commands;
#                                    export, exportpng: descstat --export, all
#                                    formats and the report, PNG only, start to exit)
#   report MILLIS                    report.pdf made once in an export-like
#                                    process, after the charts' files
#   png NAME NANOSECONDS             the three charts' PNGs: drawn, encoded, written
#   reference PROGRAM MILLIS KIB     start to exit: exportpng, python, r
#   class FORMAT MILLIS              descstat --class over 200 folders, per folder
#                                    (none: class.csv alone; all: every format)
#   classmemory FOLDERS KIB          peak memory of a class run, every format
BEGIN {
  ReportTarget = 0.5
  CoreTarget = 1.2; AccumulatedTarget = 2; StartupTarget = 1.5
  ChangingTarget = 5; ChangingMemoryTarget = 2; ExerciseTarget = 1.8; StartupChartTarget = 1.15
  ExportTarget = 3.0; ExportMemoryTarget = 1.2
  ClassNoneTarget = 0.1; ClassAllTarget = 1.5; ClassMemoryTarget = 1.1
  Baseline = "BareFileRoundTrip"
  # The same round trip with the system calls that the program's safety
  # adds (the regular-file check, the old file's bits and write right, an
  # unforeseeable name, never through a link): the floor that the commands
  # can reach without giving up a guarantee.
  SafetyBaseline = "SafetyStepsRoundTrip"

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
  split("first third fresh after1000 after10000 alternating", scenarios, " ")
  scenarioLabel["first"] = "first run"
  scenarioLabel["third"] = "third run"
  scenarioLabel["fresh"] = "first click in a fresh process"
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
$1 == "report"  { reportMillis = $2 }
$1 == "png"     { png[$2] = $3 }
$1 == "reference" { referenceMillis[$2] = $3; referenceKiB[$2] = $4 }
$1 == "class"   { classMillis[$2] = $3 }
$1 == "classmemory" { classKiB[$2] = $3 }

function micros(ns) { return sprintf("%.2f µs", ns / 1000) }
function millis(ns) { return sprintf("%.2f ms", ns / 1e6) }
# Widths count bytes in awk; "µ" takes two. `third`: the ratio to the third
# run, for the clicks.
function row(measure, figure, baseline, ratio, target, met, third,    width) {
  width = 11 + (index(figure, "µ") > 0)
  printf("| %-50s | %" width "s | %-30s | %6s | %7s | %-17s | %-3s |\n", measure, figure, baseline, ratio, third, target, met)
}
function verdict(ratio, target) { return ratio <= target ? "yes" : "NO" }
function coreRows(fs, title,    i, name, r) {
  if (!(fs in coreSeen)) return
  row("core on " fs " (" fsType[fs] "): bare safe replacement", micros(core[fs, Baseline]), "(baseline)", "1.00", "", "")
  for (i = 1; i in pieces; i++) {
    name = pieces[i]; r = core[fs, name] / core[fs, Baseline]
    row("core on " fs ": " label[name], micros(core[fs, name]), "safe replacement", sprintf("%.2f", r), "", "")
  }
  for (i = 1; i in commandCores; i++) {
    name = commandCores[i]; r = core[fs, name] / core[fs, Baseline]
    row("core on " fs ": " label[name], micros(core[fs, name]), "safe replacement", sprintf("%.2f", r),
        "<= " CoreTarget, verdict(r, CoreTarget))
  }
  if (!((fs, SafetyBaseline) in core)) return
  r = core[fs, SafetyBaseline] / core[fs, Baseline]
  row("core on " fs ": safe replacement + safety steps", micros(core[fs, SafetyBaseline]), "safe replacement",
      sprintf("%.2f", r), "", "")
  for (i = 1; i in commandCores; i++) {
    name = commandCores[i]
    if (name == "ChartsWindowCommandCore") continue  # reads no file
    r = core[fs, name] / core[fs, SafetyBaseline]
    row("core on " fs ": " label[name], micros(core[fs, name]), "safe repl. + safety steps",
        sprintf("%.2f", r), "<= " CoreTarget, verdict(r, CoreTarget))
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
  row("measure", "figure", "baseline", "ratio", "target", "met", "to 3rd")
  print "|----------------------------------------------------|-------------|--------------------------------|--------|---------|-------------------|-----|"
  coreRows("ram")
  softRows("ram")
  coreRows("disk")

  if (clicksSeen) {
    growth = points["alternating"] / points["first"]
    for (c = 1; c in commands; c++) {
      command = commands[c]; first = click["first", command]; third = click["third", command]
      for (s = 1; s in scenarios; s++) {
        scenario = scenarios[s]; figure = click[scenario, command]
        if (figure == "") continue
        measure = "click " command ", " scenarioLabel[scenario]
        if (scenario == "first") { row(measure, sprintf("%.3f ms", figure), "(baseline)", "1.00", "", ""); continue }
        r = figure / first; target = ""; met = ""
        toThird = (scenario == "third" || scenario == "fresh") ? "" : sprintf("%.2f", figure / third)
        if (scenario == "after10000") { target = "<= " AccumulatedTarget; met = verdict(r, AccumulatedTarget) }
        if (scenario == "alternating") {
          target = sprintf("<= %.2f (points)", growth); met = verdict(r, growth)
        }
        row(measure, sprintf("%.3f ms", figure), "first run", sprintf("%.2f", r), target, met, toThird)
      }
    }
    # Against the third run, when the program's one-time costs are behind it.
    for (c = 1; c in changingCommands; c++) {
      command = changingCommands[c]; first = click["first", command]; third = click["third", command]
      for (m = 1; m in changingMarks; m++) {
        figure = click["changing" changingMarks[m], command]
        if (figure == "") continue
        r = figure / third; target = ""; met = ""
        if (changingMarks[m] == 10000) { target = "<= " ChangingTarget " (3rd run)"; met = verdict(r, ChangingTarget) }
        row("click " command ", after " changingLabel[m] " changing runs", sprintf("%.3f ms", figure),
            "first run", sprintf("%.2f", figure / first), target, met, sprintf("%.2f", r))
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
  # The export against the bare chart program's start-up, in the same run.
  if ("export" in startMillis && "chart" in startMillis) {
    r = startMillis["export"] / startMillis["chart"]
    row("--export, all formats (4 commands, 12 files)", sprintf("%.1f ms", startMillis["export"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), sprintf("<= %.1f", ExportTarget), verdict(r, ExportTarget))
    r = startMillis["exportpng"] / startMillis["chart"]
    row("--export, PNG only (4 commands, 5 files)", sprintf("%.1f ms", startMillis["exportpng"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "", "")
    # What report.pdf adds: it draws the charts the export has drawn already.
    if (reportMillis != "") {
      r = reportMillis / startMillis["chart"]
      row("report.pdf's share of --export", sprintf("%.1f ms", reportMillis),
          sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ReportTarget,
          verdict(r, ReportTarget))
    }
    r = startKiB["export"] / startKiB["chart"]
    row("--export peak memory, all formats", sprintf("%.1f MiB", startKiB["export"] / 1024),
        sprintf("bare chart %.1f MiB", startKiB["chart"] / 1024), sprintf("%.2f", r),
        "<= " ExportMemoryTarget, verdict(r, ExportMemoryTarget))
  }
  if ("WriteSameBytes" in png) {
    row("3 charts' PNG bytes written, flushed, renamed", micros(png["WriteSameBytes"]), "(baseline)", "1.00", "", "")
    split("DrawImages EncodeFixedFilter EncodeFixedFilterOneThread EncodeQtWriter", pngRows, " ")
    pngLabel["DrawImages"] = "the three charts drawn as images"
    pngLabel["EncodeFixedFilter"] = "their PNG encoding, fixed filter, in pieces"
    pngLabel["EncodeFixedFilterOneThread"] = "their PNG encoding, fixed filter, one thread"
    pngLabel["EncodeQtWriter"] = "their PNG encoding, Qt's writer (before)"
    for (i = 1; i in pngRows; i++) {
      name = pngRows[i]
      row(pngLabel[name], millis(png[name]), "bytes written", sprintf("%.0f", png[name] / png["WriteSameBytes"]), "", "")
    }
    row("PNG encoding, Qt's writer against the fixed filter", millis(png["EncodeQtWriter"]), "fixed filter",
        sprintf("%.2f", png["EncodeQtWriter"] / png["EncodeFixedFilter"]), "", "")
    if ("EncodeFixedFilterOneThread" in png) {
      row("PNG encoding, one thread against the pieces", millis(png["EncodeFixedFilterOneThread"]),
          "fixed filter, in pieces", sprintf("%.2f", png["EncodeFixedFilterOneThread"] / png["EncodeFixedFilter"]), "", "")
    }
  }
  # What a user would pick instead: the same exercise as a script.
  split("python r", scripts, " ")
  scriptLabel["python"] = "Python + matplotlib"; scriptLabel["r"] = "R (Rscript, png device)"
  for (i = 1; i in scripts; i++) {
    name = scripts[i]
    if (!(name in referenceMillis)) continue
    row("ref.: the exercise in " scriptLabel[name], sprintf("%.1f ms", referenceMillis[name]),
        sprintf("--export PNG %.1f ms", referenceMillis["exportpng"]),
        sprintf("%.2f", referenceMillis[name] / referenceMillis["exportpng"]), "", "")
    row("ref.: its peak memory", sprintf("%.1f MiB", referenceKiB[name] / 1024),
        sprintf("--export PNG %.1f MiB", referenceKiB["exportpng"] / 1024),
        sprintf("%.2f", referenceKiB[name] / referenceKiB["exportpng"]), "", "")
  }
  # A class: per folder against the bare chart program's start-up, and
  # peak memory of 1,000 folders against 20 (nothing may accumulate).
  if ("none" in classMillis && startMillis["chart"] != "") {
    r = classMillis["none"] / startMillis["chart"]
    row("--class, per folder of 200, --format none", sprintf("%.2f ms", classMillis["none"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ClassNoneTarget,
        verdict(r, ClassNoneTarget))
    if ("noneram" in classMillis) {
      r = classMillis["noneram"] / startMillis["chart"]
      row("--class, per folder, --format none, on ram", sprintf("%.2f ms", classMillis["noneram"]),
          sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ClassNoneTarget,
          verdict(r, ClassNoneTarget))
    }
    r = classMillis["all"] / startMillis["chart"]
    row("--class, per folder of 200, every format", sprintf("%.2f ms", classMillis["all"]),
        sprintf("bare chart %.1f ms", startMillis["chart"]), sprintf("%.2f", r), "<= " ClassAllTarget,
        verdict(r, ClassAllTarget))
  }
  if (classKiB[20] > 0) {
    r = classKiB[1000] / classKiB[20]
    row("--class peak memory, 1,000 folders", sprintf("%.1f MiB", classKiB[1000] / 1024),
        sprintf("20 folders %.1f MiB", classKiB[20] / 1024), sprintf("%.2f", r), "<= " ClassMemoryTarget,
        verdict(r, ClassMemoryTarget))
  }
}
