// The built program attacked on its command line and its export, each
// fault as a user could cause it from a shell: the toolkit's options as
// folder names, no display, too few descriptors, an unreplaceable result,
// kills during the replacement, exports at once into one folder, a sample
// replaced while it is read, names that are no UTF-8, a sparse terabyte,
// a file size limit in the middle of a file.
#include <gtest/gtest.h>
#include <map>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct ShellRun {
  int status = -1;
  QString out, err;
};

// Runs `script` in bash in `folder`, with $D the program, A/ and B/ two
// folders of different samples, and no display.
class ExportAttack : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.isValid());
    folder_ = scratch_.path();
    ASSERT_TRUE(QDir(folder_).mkpath(QStringLiteral("A")));
    ASSERT_TRUE(QDir(folder_).mkpath(QStringLiteral("B")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), Path("A/dann.txt")));
    QByteArray b = "1 2\n";
    for (int value = 300; value < 400; ++value) b += QByteArray::number(value) + ' ';
    Write("B/dann.txt", b);
  }

  QString Path(const char* name) const { return folder_ + QLatin1Char('/') + QLatin1String(name); }

  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  ShellRun Run(const QString& script, int timeoutMs = 120000) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("D"), QStringLiteral(DESCSTAT_PROGRAM));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder_);
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    if (!process.waitForFinished(timeoutMs)) {
      process.kill();
      process.waitForFinished();
      return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
  }

  // The result files of `dir`: name to bytes ("folder" aside, which names
  // the sample's folder).
  std::map<QString, QByteArray> Results(const QString& dir) const {
    std::map<QString, QByteArray> results;
    for (const QString& name : QDir(Path(dir.toUtf8().constData())).entryList(QDir::Files)) {
      if (name == QLatin1String("mine.txt")) continue;
      QFile file(Path((dir + QLatin1Char('/') + name).toUtf8().constData()));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      QByteArray bytes = file.readAll();
      if (name == QLatin1String("summary.json")) bytes = bytes.mid(bytes.indexOf("\"range\""));
      results[name] = bytes;
    }
    return results;
  }

  QStringList Hidden(const char* dir) const {
    return QDir(Path(dir))
        .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
  }

  QTemporaryDir scratch_;
  QString folder_;
};

TEST_F(ExportAttack, NoArgumentReachesTheToolkit) {
  ShellRun run = Run(QStringLiteral("\"$D\" --export -platform A"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(Path("-platform/summary.json")));
  run = Run(QStringLiteral("\"$D\" -platform offscreen A"));
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("descstat: Unknown option 'platform'."))) << run.err.toStdString();
}

TEST_F(ExportAttack, NoDisplayOrNoDescriptorsIsOneLineAndStatusOne) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"\"$D\" A",
       "descstat: no display to show the windows on (DISPLAY is not set); --export DIR writes the "
       "results without windows\n"},
      {"DISPLAY=:99 \"$D\" A",
       "descstat: cannot open the display :99; --export DIR writes the results without "
       "windows\n"},
      // How many are free depends on what the shell inherited.
      {"ulimit -n 8; \"$D\" --export o A", "descstat: too many open files: "},
  };
  for (const auto& c : cases) {
    const ShellRun run = Run(QLatin1String(c.script));
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_TRUE(run.err.startsWith(QLatin1String(c.message))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1);
  }
  EXPECT_FALSE(QFile::exists(Path("o")));
}

// A folder under one result's name: exit 1 naming it, and every other file
// still B's.
TEST_F(ExportAttack, AnUnreplaceableResultKeepsTheWholeOldSet) {
  ASSERT_EQ(Run(QStringLiteral("\"$D\" --export o B && cp -r o old")).status, 0);
  const ShellRun run = Run(QStringLiteral("rm o/histogram.png; mkdir o/histogram.png; \"$D\" --export o A"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, QStringLiteral("descstat: Cannot replace %1/o/histogram.png: Is a directory\n").arg(folder_));
  auto old = Results(QStringLiteral("old"));
  old.erase(QStringLiteral("histogram.png"));
  EXPECT_EQ(Results(QStringLiteral("o")), old);
  EXPECT_EQ(Hidden("o"), QStringList());
}

// strace kills the export on entering each rename in turn (the replacement
// steps: dann.rez three times, then the exchange, or the moves one by one
// in a folder that holds a file of the user's). Each time the folder holds
// B's set or A's; a mix shows only while the decided set is still being
// moved in, and the next run finishes it.
TEST_F(ExportAttack, AKillAtEveryReplacementStepLeavesOldOrNew) {
  if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) GTEST_SKIP() << "no strace";
  ASSERT_EQ(
      Run(QStringLiteral("\"$D\" --export refA --format png,svg A && \"$D\" --export refB --format png,svg B")).status,
      0);
  const auto setA = Results(QStringLiteral("refA"));
  const auto setB = Results(QStringLiteral("refB"));
  for (const bool userFile : {false, true}) {
    for (const char* call : {"renameat", "renameat2"}) {
      for (int when = 1;; ++when) {
        SCOPED_TRACE(testing::Message() << userFile << " " << call << " " << when);
        ASSERT_EQ(Run(QStringLiteral("rm -rf o && \"$D\" --export o --format png,svg B") +
                      (userFile ? " && echo mine > o/mine.txt" : ""))
                      .status,
                  0);
        // The leak checker cannot stop a traced process's threads: off under strace.
        const ShellRun run =
            Run(QStringLiteral("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
                               "strace -f -o /dev/null -e trace=%1 -e inject=%1:signal=SIGKILL:when=%2 "
                               "\"$D\" --export o --format png,svg A")
                    .arg(QLatin1String(call))
                    .arg(when));
        const auto results = Results(QStringLiteral("o"));
        const bool whole = results == setA || results == setB;
        if (!whole) {
          EXPECT_TRUE(userFile && QFile::exists(Path("o/.descstat-commit")));
        }
        ASSERT_EQ(Run(QStringLiteral("\"$D\" --export o --format png,svg A")).status, 0);
        EXPECT_EQ(Results(QStringLiteral("o")), setA);
        EXPECT_EQ(Hidden("o"), QStringList());
        EXPECT_EQ(Hidden("."), QStringList());
        if (run.status == 0) break;
        ASSERT_LT(when, 20) << run.err.toStdString();
      }
    }
  }
}

// Twenty exports at once into one folder, A and B in turn: all succeed,
// and the folder holds one whole set.
TEST_F(ExportAttack, ExportsAtOnceIntoOneFolderDoNotMix) {
  ASSERT_EQ(
      Run(QStringLiteral("\"$D\" --export refA --format png,svg A && \"$D\" --export refB --format png,svg B")).status,
      0);
  const auto setA = Results(QStringLiteral("refA"));
  const auto setB = Results(QStringLiteral("refB"));
  for (int trial = 0; trial < 3; ++trial) {
    const ShellRun run =
        Run(QStringLiteral("rm -rf o; failed=0; for i in $(seq 20); do "
                           "if [ $((i % 2)) = 0 ]; then s=A; else s=B; fi; "
                           "\"$D\" --export o --format png,svg $s & done; "
                           "for job in $(jobs -p); do wait $job || failed=1; done; exit $failed"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const auto results = Results(QStringLiteral("o"));
    EXPECT_TRUE(results == setA || results == setB);
    EXPECT_EQ(Hidden("."), QStringList());
  }
}

// strace holds the second opening of dann.txt for a second and a half; the
// sample is replaced meanwhile, once the first command has written
// dann.rez. The export fails and writes nothing.
TEST_F(ExportAttack, ASampleReplacedBetweenCommandsFailsTheExport) {
  if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) GTEST_SKIP() << "no strace";
  const ShellRun run =
      Run(QStringLiteral("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
                         "strace -f -o /dev/null -P A/dann.txt -e trace=openat "
                         "-e inject=openat:delay_enter=1500000:when=2 \"$D\" --export o A 2>err & "
                         "while [ ! -f A/dann.rez ]; do sleep 0.02; done; "
                         "cp B/dann.txt A/new && mv A/new A/dann.txt; wait $!; status=$?; grep \"^descstat:\" err >&2; "
                         "exit $status"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, QStringLiteral("descstat: %1/A/dann.txt changed while the export read it; no results were "
                                    "written (run it again)\n")
                         .arg(folder_));
  EXPECT_FALSE(QFile::exists(Path("o")));
}

// Folder names that are no UTF-8 are used as they are; the summary shows
// U+FFFD for their bytes. The export folder's name also holds U+A68A6,
// whose UTF-16 form ends in a unit that an escaped byte would have.
TEST_F(ExportAttack, NamesThatAreNoUtf8AreUsedAsGiven) {
  const ShellRun run = Run(
      QStringLiteral("f=$(printf 'f\\377\\376'); mkdir \"$f\"; cp A/dann.txt \"$f\"; "
                     "o=$(printf 'bad\\377\\376\\362\\246\\242\\246'); \"$D\" --export \"$o\" \"$f\" && "
                     "test -f \"$f/dann.rez\" && test -f \"$o/tables.csv\" && test ! -e 'bad\uFFFD\uFFFD\U000A68A6'"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();  // and no lossy twin of the name
  EXPECT_EQ(Run(QStringLiteral("grep -c '\"folder\": \".*/f\uFFFD\uFFFD\"' "
                               "\"$(printf 'bad\\377\\376\\362\\246\\242\\246')/summary.json\""))
                .out,
            QStringLiteral("1\n"));
  // Names the toolkit's own removal cannot spell.
  Run(QStringLiteral("rm -rf \"$(printf 'f\\377\\376')\" \"$(printf 'bad\\377\\376\\362\\246\\242\\246')\""));
}

// A class whose folder, students, answers and results are named by bytes
// that are no UTF-8: every student marked into a folder of the student's
// own name, class.pdf written; samples are not made into such a folder
// while it holds anything.
TEST_F(ExportAttack, ClassNamesThatAreNoUtf8AreUsedAsGiven) {
  const ShellRun run = Run(
      QStringLiteral("k=$(printf 'k\\377'); s=$(printf 's\\376'); o=$(printf 'o\\375'); a=$(printf 'a\\374.csv'); "
                     "mkdir -p \"$k/s1\" \"$k/$s\"; cp A/dann.txt \"$k/s1\"; cp B/dann.txt \"$k/$s\"; "
                     "printf 'folder,mean\\ns1,392.31\\n' > \"$a\"; "
                     "\"$D\" --class \"$k\" --out \"$o\" --answers \"$a\" --format png,report && "
                     "test -f \"$o/$s/distribution.png\" && test -f \"$o/class.pdf\" && test -f \"$o/marks.csv\" && "
                     "test \"$(ls -A \"$o\" | wc -l)\" = 5"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QLatin1String("2 folders: 2 ok"))) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QLatin1String("(folders marked: 1)"))) << run.err.toStdString();

  const ShellRun samples =
      Run(QStringLiteral("g=$(printf 'g\\377'); mkdir -p \"$g/student01\"; echo mine > \"$g/student01/dann.txt\"; "
                         "\"$D\" --make-samples 2 --seed 3 \"$g\"; echo $?; cat \"$g/student01/dann.txt\""));
  EXPECT_EQ(samples.out, QStringLiteral("1\nmine\n"));
  EXPECT_TRUE(samples.err.contains(QLatin1String("is not empty"))) << samples.err.toStdString();
  Run(QStringLiteral("rm -rf \"$(printf 'k\\377')\" \"$(printf 'o\\375')\" \"$(printf 'g\\377')\""));
}

// Two folders whose names differ only in bytes that are no UTF-8 read
// alike: an answers row of that name is marked for neither.
TEST_F(ExportAttack, AnswersForNamesThatReadAlikeAreMarkedForNone) {
  const ShellRun run =
      Run(QStringLiteral("mkdir -p \"c/$(printf 'x\\376')\" \"c/$(printf 'x\\377')\" c/s1 && "
                         "for d in c/*; do cp A/dann.txt \"$d\"; done && "
                         "printf 'folder,range\\nx\\357\\277\\275,240\\ns1,240\\n' > answers.csv && "
                         "\"$D\" --class c --answers answers.csv --format none && cut -d, -f1,3 c-results/marks.csv"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, QStringLiteral("folder,given\ns1,240\n"));
  EXPECT_TRUE(
      run.err.contains(QStringLiteral("row 2, column folder: \"x\uFFFD\" is what more than one folder's name"
                                      " reads as")))
      << run.err.toStdString();
  Run(QStringLiteral("rm -rf c"));
}

// A class run killed while class.pdf is being written leaves no part of
// it in OUT.
TEST_F(ExportAttack, AKilledClassRunLeavesNoPagesBehind) {
  const ShellRun run = Run(
      QStringLiteral("for i in $(seq -w 1 40); do mkdir -p c/s$i && cp A/dann.txt c/s$i; done && "
                     "{ \"$D\" --class c --format report & } && pid=$! && "
                     "until test -d c-results/s01 || ! kill -0 $pid 2>/dev/null; do sleep 0.01; done; "
                     "kill -KILL $pid 2>/dev/null; wait $pid; ls -A c-results | grep -c '^\\.class\\.pdf' || true"));
  EXPECT_EQ(run.out, QStringLiteral("0\n")) << run.err.toStdString();
}

// A file size limit reached while class.pdf is written: the system's
// reason with the file, and no class.pdf, whole or in part.
TEST_F(ExportAttack, AClassPdfThatCannotBeWrittenGivesTheSystemsReason) {
  const ShellRun run = Run(QStringLiteral(
      "for i in 1 2 3; do mkdir -p c/s$i && cp A/dann.txt c/s$i; done && trap '' XFSZ && ulimit -f 30 && "
      "{ \"$D\" --class c --format report; echo $?; ls -A c-results | grep -c class.pdf; }"));
  EXPECT_EQ(run.out, QStringLiteral("1\n0\n"));
  EXPECT_TRUE(
      run.err.contains(QStringLiteral("descstat: Cannot write %1/c-results/class.pdf: File too large\n").arg(folder_)))
      << run.err.toStdString();
}

// A student's folder named like the class table: that folder fails with
// the reason, and the class is marked and its table written.
TEST_F(ExportAttack, AFolderNamedLikeTheClassTableFailsAlone) {
  const ShellRun run = Run(QStringLiteral(
      "mkdir -p c/s1 c/class.csv && cp A/dann.txt c/s1 && cp B/dann.txt c/class.csv && "
      "\"$D\" --class c --format png && test -f c-results/class.csv && test -f c-results/s1/distribution.png && "
      "grep -c '^class.csv,error,The folder is named like' c-results/class.csv"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, QStringLiteral("1\n"));
  EXPECT_TRUE(run.err.contains(QLatin1String("2 folders: 1 ok, 0 with warnings, 1 with errors")))
      << run.err.toStdString();
}

// A terabyte of holes before nothing: the export ends, as an empty sample.
TEST_F(ExportAttack, ASparseTerabyteIsReadInAMoment) {
  const ShellRun run = Run(QStringLiteral("mkdir s && truncate -s 1T s/dann.txt && \"$D\" --export o s"), 60000);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("descstat: В «dann.txt» нет ни одного числа")))
      << run.err.toStdString();
}

// A file size limit stops a chart in the middle: the system's reason with
// the path, and no result written.
TEST_F(ExportAttack, AFailureInTheMiddleOfAFileGivesTheSystemsReason) {
  const ShellRun run = Run(QStringLiteral("trap '' XFSZ; ulimit -f 8; \"$D\" --export o --format png A"));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("descstat: Cannot write %1/o/").arg(folder_))) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith(QStringLiteral(".png: File too large\n"))) << run.err.toStdString();
  EXPECT_EQ(QDir(Path("o")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// "png," names an empty format: a usage error that says so.
TEST_F(ExportAttack, AnEmptyFormatItemIsAUsageError) {
  const ShellRun run = Run(QStringLiteral("\"$D\" --export o --format png, A"));
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.startsWith(
      QStringLiteral("descstat: --format has an empty item: name png, svg, pdf or report, separated by commas.\n")));
}

}  // namespace
