// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark, each as the median of several runs against a
// reference measured in the same run, prints the table and writes it with a
// description of the machine to RESULTS.md.
//
//   bench_driver --bin BENCH_BIN_FOLDER --csedit CSEDIT --data DATA_FOLDER
//                --display :N --runs N --results RESULTS.md --log LOG
//                [--huge FOLDER]   (also 1,000 MB files, made there and removed after)
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtGlobal>
#include <Qsci/qsciglobal.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "launch_timer.h"

namespace {

// Decimal, to match the "100 MB" of the labels. FreshMemorySpeed divides its 256 MiB block by it
// too, so that block counts there as about 268 MB.
constexpr double kMegabyte = 1000.0 * 1000.0;
// Handed to typing_bench as the number of keys to send; AddTyping compares the number really sent
// with it to see whether the time cap cut a run short. The row label and the typing note spell out
// 1,000 themselves, so they must change along with it.
constexpr int kTypedKeys = 1000;
// A run that is this slow has made its point; the per-key time is then taken
// over the keys sent so far.
constexpr int kTypingSecondsCap = 60;

// Filled once by ParseOptions and passed on as const. The folder options are joined to file names
// with a "/" by the code that uses them, so they need no trailing slash.
struct Options {
  std::string bin, csedit, data, display, results, log;
  std::string huge;  // where the 1,000 MB files go; empty: not measured
  std::string only;  // "long-lines", "marks" or "typing-reader": that benchmark alone
  // ParseOptions raises it to at least 1, so every median has a sample. The far jumps of the lower
  // bound and at 1,000 MB use counts of their own.
  int runs = 5;
};

// Takes a copy, so the sort leaves the caller's values in run order, which the raw lists print
// later. {3, 1, 2} gives 2; {4, 1, 2, 3} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  // Without this, an even size of zero would read the element before the first. Callers that must
  // tell "no samples" from a real zero use MedianOf, which gives -1 for a missing name.
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The format must hold exactly one conversion for a double. Text around it, such as "≤ " or "×",
// passes through; a result over 63 bytes is cut.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The separator goes in front of each value but the first, so {1.5, 2} with "%.1f" gives "1.5,
// 2.0" and an empty list gives empty text.
std::string JoinRuns(const std::vector<double>& values, const char* format) {
  std::string text;
  for (double value : values) text += (text.empty() ? "" : ", ") + Format(format, value);
  return text;
}

// Puts the values with the same index together, so all three lists must be in the same run order.
// It stops at the shortest: {12.34}, {4}, {1} gives "12.3 / 4.0 / 1.0".
std::string JoinTriples(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c) {
  std::string text;
  for (std::size_t i = 0; i < a.size() && i < b.size() && i < c.size(); ++i) {
    text += (text.empty() ? "" : ", ") + Format("%.1f", a[i]) + " / " + Format("%.1f", b[i]) + " / " +
            Format("%.1f", c[i]);
  }
  return text;
}

// Works on its own copy: the caller's list stays in bytes, and its medians are divided by
// kMegabyte separately.
std::vector<double> Megabytes(std::vector<double> bytes) {
  for (double& value : bytes) value /= kMegabyte;
  return bytes;
}

// Opening at the end makes the read position equal to the size, so nothing is read. Gives 0 if the
// file cannot be opened.
double FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  return file ? static_cast<double>(file.tellg()) : 0;
}

// Runs a program and returns its standard output; stops the bench if it fails.
std::string Capture(const std::vector<std::string>& arguments, const Options& options,
                    const std::vector<std::pair<std::string, std::string>>& environment = {}) {
  // Carries the child's standard output: the child writes to end 1, this process reads from end 0.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  // Display, platform and extra variables are set in the child after the fork, so the driver's own
  // environment stays as it was and one call's settings do not reach the next.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("DISPLAY", options.display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Set after the two fixed variables, so an entry with the same name would replace them.
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    ::dup2(pipeEnds[1], 1);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    // Opened for appending, because every program started here adds its error output to the same
    // log. If it cannot be opened, the child keeps the driver's standard error.
    FILE* log = std::fopen(options.log.c_str(), "a");
    if (log) ::dup2(fileno(log), 2);
    // execv wants an array of pointers ended by a null. The pointers lead into the strings of
    // `arguments`, which live until the program is replaced. The first one must be a path, as
    // execv does not search PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // The output is read to its end before waitpid: a child that fills the pipe blocks until someone
  // reads, so waiting first could hang both. The read ends only when no write end is open, which
  // is why this process closes its own copy beforehand.
  std::string output;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Catches a non-zero exit, death by a signal, and the 127 the child returns when execv fails.
  // Whatever was read until then is dropped, so callers get complete output or an exception.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(arguments[0] + " failed (see " + options.log + ")");
  }
  return output;
}

// Output lines of the form "name value name value ..." gathered per name.
std::map<std::string, std::vector<double>> ParseRuns(const std::string& output) {
  // A name that comes back, on the same line or a later one, appends to its list in order of
  // output. "save 0.21 cp 0.20" followed by "save 0.22 cp 0.19" gives save {0.21, 0.22} and cp
  // {0.20, 0.19}.
  std::map<std::string, std::vector<double>> values;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // Each line gets its own stream, so text that is not a name and a number ends only that line:
    // the pairs before it are kept and the next line starts afresh.
    std::istringstream fields(line);
    std::string name;
    double value;
    while (fields >> name >> value) values[name].push_back(value);
  }
  return values;
}

// Holds finished text, so units and rounding are decided where a row is made. The rows are built
// from five strings, which leaves both flags true: a row that is only informative must clear
// hasTarget, or it would be shown as having met a target.
struct Row {
  std::string metric, ours, reference, ratio, target;
  bool hasTarget = true;
  // Read only when hasTarget is set; otherwise the last column stays blank whatever this says.
  bool ok = true;
};

// Collects everything before anything is printed. The Add functions append rows and raw lines in
// the order they are called, which is the order in the output; main fills in the load averages and
// the notes.
struct Report {
  std::string loadBefore, loadAfter;
  std::vector<Row> rows;
  // Written to the Markdown file only; Print does not show them.
  std::vector<std::string> sections;  // further tables in Markdown
  std::vector<std::string> runs;  // raw values, one line each
  std::vector<std::string> notes;
};

// --- Opening and start-up under X ---

// The 1-minute load average now: recorded with every run.
double LoadNow() {
  // The start value -1 remains if the file cannot be opened, which no real load average can be
  // mistaken for.
  std::ifstream file("/proc/loadavg");
  double one = -1;
  file >> one;
  return one;
}

// One entry per counted launch in each list, so the same index means the same launch. Times are in
// seconds, memory in bytes.
struct OpenResult {
  std::vector<double> idle, mapped, cpu, memory, load;
};

// One launch of one program. A null `into` makes it a warm-up: the launch is run and checked like
// the others, but its figures are dropped.
void MeasureInto(bench::LaunchTimer& timer, const std::string& program, const std::string& file,
                 const Options& options, OpenResult* into) {
  std::vector<std::string> arguments = {program};
  // For a start without a document the argument is left out altogether, rather than passed as an
  // empty file name.
  if (!file.empty()) arguments.push_back(file);
  bench::LaunchTimes times = timer.Measure(arguments, options.log);
  // Comes before the null check, so a warm-up that fails also stops the bench before any run is
  // counted.
  if (!times.ok) throw std::runtime_error(program + " " + file + ": " + times.error);
  if (!into) return;
  into->load.push_back(LoadNow());
  into->idle.push_back(times.idleSeconds);
  into->mapped.push_back(times.mappedSeconds);
  into->cpu.push_back(times.cpuSeconds);
  into->memory.push_back(times.peakResidentBytes);
}

// csedit and the lower bound, alternating so that drift hits both alike; one
// launch of each first warms the caches up and is not counted.
std::pair<OpenResult, OpenResult> OpenBoth(bench::LaunchTimer& timer, const std::string& file,
                                           const Options& options) {
  // The lower bound goes through the same timer with the same file argument, so the two programs
  // differ only in what they do themselves.
  const std::string bound = options.bin + "/lower_bound";
  OpenResult ours, reference;
  MeasureInto(timer, options.csedit, file, options, nullptr);
  MeasureInto(timer, bound, file, options, nullptr);
  for (int run = 0; run < options.runs; ++run) {
    MeasureInto(timer, options.csedit, file, options, &ours);
    MeasureInto(timer, bound, file, options, &reference);
  }
  // csedit first, the lower bound second: callers unpack the pair by position.
  return {ours, reference};
}

std::string Seconds(double value) { return Format("%.3f s", value); }
// Used with csedit's figure divided by the reference, so above 1 means csedit takes more. The
// conversion benchmark turns its ratio round and formats it itself.
std::string Ratio(double value) { return Format("%.2f×", value); }

// The ratios an open must keep: time against the lower bound, peak memory
// against the file; none for the rows without targets.
struct OpenTargets {
  // With {1.3, 2.5}, a lower bound that takes 1.0 s allows csedit 1.3 s, and a 100 MB file allows
  // it a peak of 250 MB.
  double time = 0;
  double memory = 0;
};

// Without targets it adds two rows, time to idle and CPU time. With them it also adds the mapped
// time and the peak memory of both programs. The raw values of all of these are listed in either
// case.
void AddOpen(Report& report, bench::LaunchTimer& timer, const Options& options, const std::string& file,
             const std::string& label, std::optional<OpenTargets> targets) {
  const bool withTargets = targets.has_value();
  auto [ours, bound] = OpenBoth(timer, file, options);
  // The ratio of the two medians, not the median of per-run ratios, so it agrees with the two
  // figures shown beside it.
  const double ratio = Median(ours.idle) / Median(bound.idle);
  Row row{"open " + label + ": to idle", Seconds(Median(ours.idle)), Seconds(Median(bound.idle)),
          Ratio(ratio), withTargets ? Format("≤ %.1f×", targets->time) : "—"};
  row.hasTarget = withTargets;
  // The order matters: the limit may be read only when `targets` holds a value, and the test
  // before && makes sure of that.
  row.ok = withTargets && ratio <= targets->time;
  report.rows.push_back(row);
  Row cpu{"open " + label + ": CPU time to idle", Seconds(Median(ours.cpu)), Seconds(Median(bound.cpu)),
          Ratio(Median(ours.cpu) / Median(bound.cpu)), "—"};
  cpu.hasTarget = false;
  report.rows.push_back(cpu);
  if (withTargets) {
    Row mapped{"open " + label + ": window mapped", Seconds(Median(ours.mapped)), Seconds(Median(bound.mapped)),
               Ratio(Median(ours.mapped) / Median(bound.mapped)), "—"};
    mapped.hasTarget = false;
    report.rows.push_back(mapped);
    const double fileBytes = FileBytes(file);
    // Memory is measured against the size of the file, not against the lower bound: a peak of 240
    // MB for a 100 MB file is 2.40×.
    const double memoryRatio = Median(ours.memory) / fileBytes;
    Row memory{"open " + label + ": peak resident memory", Format("%.0f MB", Median(ours.memory) / kMegabyte),
               Format("%.0f MB (file)", fileBytes / kMegabyte), Ratio(memoryRatio),
               Format("≤ %.1f×", targets->memory)};
    // hasTarget keeps its default here, so this row is judged apart from the time row: one open
    // can meet one target and miss the other.
    memory.ok = memoryRatio <= targets->memory;
    report.rows.push_back(memory);
    // Shows what the reference needs for the same file, as a yardstick for the row above. It is
    // not judged.
    Row boundMemory{"open " + label + ": lower bound's peak resident memory",
                    Format("%.0f MB", Median(bound.memory) / kMegabyte), Format("%.0f MB (file)", fileBytes / kMegabyte),
                    Ratio(Median(bound.memory) / fileBytes), "—"};
    boundMemory.hasTarget = false;
    report.rows.push_back(boundMemory);
  }
  // The raw values follow in launch order, so a drift during the series, which a median hides, can
  // still be seen.
  report.runs.push_back("open " + label + ", csedit to idle (s): " + JoinRuns(ours.idle, "%.3f"));
  report.runs.push_back("open " + label + ", lower bound to idle (s): " + JoinRuns(bound.idle, "%.3f"));
  report.runs.push_back("open " + label + ", csedit mapped (s): " + JoinRuns(ours.mapped, "%.3f"));
  report.runs.push_back("open " + label + ", lower bound mapped (s): " + JoinRuns(bound.mapped, "%.3f"));
  report.runs.push_back("open " + label + ", csedit CPU (s): " + JoinRuns(ours.cpu, "%.3f"));
  report.runs.push_back("open " + label + ", lower bound CPU (s): " + JoinRuns(bound.cpu, "%.3f"));
  report.runs.push_back("open " + label + ", load average (1 min) at each csedit run: " + JoinRuns(ours.load, "%.2f"));
  report.runs.push_back("open " + label + ", csedit peak memory (MB): " +
                        JoinRuns(Megabytes(ours.memory), "%.0f"));
  report.runs.push_back("open " + label + ", lower bound peak memory (MB): " +
                        JoinRuns(Megabytes(bound.memory), "%.0f"));
}

// The empty file name makes MeasureInto start both programs without an argument.
void AddStartUp(Report& report, bench::LaunchTimer& timer, const Options& options) {
  auto [ours, bound] = OpenBoth(timer, "", options);
  const double idle = Median(ours.idle);
  Row row{"start-up, no file: to idle", Seconds(idle), Seconds(Median(bound.idle)),
          Ratio(idle / Median(bound.idle)), "≤ 0.100 s"};
  // Judged by the time alone: 0.095 s passes even if the ratio to the lower bound is 1.20×. The
  // limit also stands in the row's target text, so change both together.
  row.ok = idle <= 0.1;
  report.rows.push_back(row);
  Row mapped{"start-up, no file: window mapped", Seconds(Median(ours.mapped)), Seconds(Median(bound.mapped)),
             Ratio(Median(ours.mapped) / Median(bound.mapped)), "—"};
  mapped.hasTarget = false;
  report.rows.push_back(mapped);
  Row cpu{"start-up, no file: CPU time to idle", Seconds(Median(ours.cpu)), Seconds(Median(bound.cpu)),
          Ratio(Median(ours.cpu) / Median(bound.cpu)), "—"};
  cpu.hasTarget = false;
  report.rows.push_back(cpu);
  report.runs.push_back("start-up, csedit to idle (s): " + JoinRuns(ours.idle, "%.3f"));
  report.runs.push_back("start-up, bare tuned QScintilla to idle (s): " + JoinRuns(bound.idle, "%.3f"));
}

// --- Save, conversion, typing: programs of the bench ---

void AddSave(Report& report, const Options& options) {
  // save_bench is started once and told how many runs to make; the values of all its runs come
  // back in this one output under "save" and "cp".
  auto runs = ParseRuns(Capture({options.bin + "/save_bench", options.data + "/cs_100mb_crlf.cs", options.data,
                                 std::to_string(options.runs)},
                                options));
  const double ratio = Median(runs["save"]) / Median(runs["cp"]);
  Row row{"save 100 MB CR LF (SaveEditorLines vs cp)", Seconds(Median(runs["save"])),
          Seconds(Median(runs["cp"])), Ratio(ratio), "≤ 1.5×"};
  // The limit is repeated as text in the row above; the two must agree.
  row.ok = ratio <= 1.5;
  report.rows.push_back(row);
  report.runs.push_back("save, SaveEditorLines (s): " + JoinRuns(runs["save"], "%.3f"));
  report.runs.push_back("save, cp (s): " + JoinRuns(runs["cp"], "%.3f"));
}

// Reports speed instead of time, so here larger is better and the ratio is csedit's speed over
// iconv's. 100 MB in 0.05 s is 2,000 MB/s; against 0.25 s, or 400 MB/s, the row says "5.0×
// faster".
void AddCp1251(Report& report, const Options& options) {
  const std::string file = options.data + "/cyr_100mb_cp1251.cs";
  const double megabytes = FileBytes(file) / kMegabyte;
  // Both variants run this same command; only the environment given to Capture differs.
  const std::vector<std::string> command = {options.bin + "/cp1251_bench", file, std::to_string(options.runs)};
  // Also with malloc asking for transparent huge pages: shows how much of the
  // time is the first touch of the result's fresh memory.
  const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> variants[] = {
      {"", {}}, {", huge pages", {{"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"}}}};
  for (const auto& [suffix, environment] : variants) {
    auto runs = ParseRuns(Capture(command, options, environment));
    const double ours = megabytes / Median(runs["ours"]);
    const double iconv = megabytes / Median(runs["iconv"]);
    // The variant with the empty suffix is the one that is judged. The other gets "—" as its
    // target, and its `ok` is worked out but not shown.
    const bool main = std::string(suffix).empty();
    Row row{std::string("Cp1251ToUtf8 100 MB (vs iconv)") + suffix, Format("%.0f MB/s", ours),
            Format("%.0f MB/s", iconv), Format("%.1f× faster", ours / iconv), main ? "≥ 3× faster" : "—"};
    row.hasTarget = main;
    row.ok = ours / iconv >= 3;
    report.rows.push_back(row);
    report.runs.push_back(std::string("Cp1251ToUtf8") + suffix + " (s): " + JoinRuns(runs["ours"], "%.3f"));
    report.runs.push_back(std::string("iconv") + suffix + " (s): " + JoinRuns(runs["iconv"], "%.3f"));
  }
}

// Each run starts typing_bench twice, first for csedit and then for the lower bound, so slow
// changes of the machine fall on both. Every list gets one entry per run.
void AddTyping(Report& report, const Options& options) {
  const std::string file = options.data + "/cs_100mb_crlf.cs";
  std::vector<double> ours, bound, oursMedian, boundMedian, oursSlowest, boundSlowest, oursKeys, boundKeys;
  for (int run = 0; run < options.runs; ++run) {
    for (const char* mode : {"csedit", "bound"}) {
      auto values = ParseRuns(Capture({options.bin + "/typing_bench", mode, file, std::to_string(kTypedKeys),
                                       std::to_string(kTypingSecondsCap)},
                                      options));
      const bool isOurs = std::string(mode) == "csedit";
      // The keys really sent, which the cap can make fewer than asked for. Dividing by them keeps
      // a cut run comparable: 400 keys in 60 s is 150 ms a key. at(0) throws if the name was not
      // printed, so such a run ends the bench instead of counting as zero.
      const double keys = values["keys"].at(0);
      (isOurs ? ours : bound).push_back(values["seconds"].at(0) * 1000 / keys);
      (isOurs ? oursMedian : boundMedian).push_back(values["median_key_ms"].at(0));
      (isOurs ? oursSlowest : boundSlowest).push_back(values["slowest_ms"].at(0));
      (isOurs ? oursKeys : boundKeys).push_back(keys);
    }
  }
  // Taken from total time over keys, so a few very slow keys do weigh in. The median single key,
  // which hides them, has a row of its own without a target.
  const double ratio = Median(ours) / Median(bound);
  Row row{"typing 1,000 keys at the end of 100 MB (per key)", Format("%.3f ms", Median(ours)),
          Format("%.3f ms", Median(bound)), Ratio(ratio), "≤ 1.5×"};
  row.ok = ratio <= 1.5;
  report.rows.push_back(row);
  Row typical{"typing: the median single key", Format("%.3f ms", Median(oursMedian)),
              Format("%.3f ms", Median(boundMedian)), Ratio(Median(oursMedian) / Median(boundMedian)), "—"};
  typical.hasTarget = false;
  report.rows.push_back(typical);
  report.runs.push_back("typing, csedit per key (ms): " + JoinRuns(ours, "%.3f"));
  report.runs.push_back("typing, lower bound per key (ms): " + JoinRuns(bound, "%.3f"));
  report.runs.push_back("typing, csedit median key (ms): " + JoinRuns(oursMedian, "%.3f"));
  report.runs.push_back("typing, lower bound median key (ms): " + JoinRuns(boundMedian, "%.3f"));
  report.runs.push_back("typing, csedit slowest key (ms): " + JoinRuns(oursSlowest, "%.1f"));
  report.runs.push_back("typing, lower bound slowest key (ms): " + JoinRuns(boundSlowest, "%.1f"));
  // A single short run on either side is enough to have the counts of all runs listed. Taking the
  // minimum needs lists that are not empty, which holds because there is at least one run and each
  // run fills both.
  if (*std::min_element(oursKeys.begin(), oursKeys.end()) < kTypedKeys ||
      *std::min_element(boundKeys.begin(), boundKeys.end()) < kTypedKeys) {
    report.runs.push_back("typing, keys sent within the " + std::to_string(kTypingSecondsCap) +
                          " s cap: csedit " + JoinRuns(oursKeys, "%.0f") + "; lower bound " +
                          JoinRuns(boundKeys, "%.0f"));
  }
}

// --- Typing into a very long line (long_line_bench) ---

constexpr int kLongLineKeys = 5;
// One frame at 60 Hz.
constexpr double kLongLineTargetMs = 16;

// `name` is looked up in the data folder, `label` is set into the phrase "a key at the end of a
// ... line", and `hasTarget` says whether the time is judged or only shown.
struct LongLineFile {
  const char* name;
  const char* label;
  bool hasTarget;
};

const LongLineFile kLongLineFiles[] = {
    {"cs_100kb_one_line.cs", "100 KB", true},
    {"cs_1mb_one_line.cs", "1 MB", false},
};

// Each key of each run, and the medians of the runs.
struct LongLineRuns {
  // One entry per run: the median wall time and the median CPU time of that run's keys, in
  // milliseconds.
  std::vector<double> runMedians, runCpuMedians;
  std::vector<std::string> keys;  // one text per run
};

// Every run is a new process that prints one "key_ms" and "key_cpu_ms" for each key. A run is
// reduced to its median first, so one slow key does not move it: 9, 10, 30, 11, 10 counts as 10.
// All keys are kept as text for the raw list.
LongLineRuns RunLongLine(const Options& options, const std::string& mode, const std::string& file,
                         const std::string& where) {
  LongLineRuns runs;
  for (int run = 0; run < options.runs; ++run) {
    auto values = ParseRuns(Capture({options.bin + "/long_line_bench", mode, file, where,
                                     std::to_string(kLongLineKeys)},
                                    options));
    runs.runMedians.push_back(Median(values["key_ms"]));
    runs.runCpuMedians.push_back(Median(values["key_cpu_ms"]));
    runs.keys.push_back(JoinRuns(values["key_ms"], "%.1f"));
  }
  return runs;
}

// Goes through each file with the caret at the end and in the middle of its line. Each combination
// is measured for csedit and for the lower bound and adds two rows, wall time and CPU time.
void AddLongLines(Report& report, const Options& options) {
  for (const LongLineFile& file : kLongLineFiles) {
    for (const char* where : {"end", "middle"}) {
      const std::string path = options.data + "/" + file.name;
      const LongLineRuns ours = RunLongLine(options, "csedit", path, where);
      const LongLineRuns bound = RunLongLine(options, "bound", path, where);
      const std::string label = std::string("a key at the ") + where + " of a " + file.label + " line";
      const double median = Median(ours.runMedians);
      const double boundMedian = Median(bound.runMedians);
      Row row{label + ": key to painted, idle window", Format("%.1f ms", median), Format("%.1f ms", boundMedian),
              Ratio(median / boundMedian), file.hasTarget ? Format("≤ %.0f ms", kLongLineTargetMs) : "—"};
      row.hasTarget = file.hasTarget;
      // The limit is an absolute time, so the ratio to the lower bound in the same row has no part
      // in the verdict.
      row.ok = median <= kLongLineTargetMs;
      report.rows.push_back(row);
      Row cpu{label + ": CPU time", Format("%.1f ms", Median(ours.runCpuMedians)),
              Format("%.1f ms", Median(bound.runCpuMedians)),
              Ratio(Median(ours.runCpuMedians) / Median(bound.runCpuMedians)), "—"};
      cpu.hasTarget = false;
      report.rows.push_back(cpu);
      // Pairs of a name and a pointer, so the results are not copied for the loop. Both pairs must
      // have the same type to form one list.
      for (const auto& [who, runs] : {std::pair{"csedit", &ours}, std::pair{"lower bound", &bound}}) {
        // Commas part the keys of a run, semicolons the runs: "9.1, 9.3; 9.0, 9.2" is two runs of
        // two keys.
        std::string keys;
        for (const std::string& run : runs->keys) keys += (keys.empty() ? "" : "; ") + run;
        report.runs.push_back(label + ", " + who + ", each key of each run (ms): " + keys);
      }
    }
  }
}

// --- Compiler marks: a large compiler output underlined (marks_bench) ---

struct MarksCase {
  // Both numbers go to marks_bench as arguments; the label repeats them for the reader and must be
  // kept in step by hand.
  int lines, messages;
  const char* label;
};

// A broken file gives about one message a line from its top; 10,000 is more
// than mcs reports before it gives up.
const MarksCase kMarksCases[] = {
    {2'000, 1'000, "1,000 messages in 2,000 lines"},
    {100'000, 1'000, "1,000 messages in 100,000 lines"},
    {100'000, 10'000, "10,000 messages in 100,000 lines"},
};
// How many keys marks_bench types in the marked text. MarksNote puts the same constant into its
// text, so the description follows a change.
constexpr int kMarksKeys = 5;

// `key` is the beginning of the names marks_bench prints: with "_ms", "_cpu_ms" and "_stall_ms"
// added it finds the step's three values. `label` continues the row's text.
struct MarksStep {
  const char* key;
  const char* label;
};

const MarksStep kMarksSteps[] = {
    {"show", "underlined"},
    {"jump", "then Ctrl+End"},
    {"key", "then a key on a marked line (median)"},
    {"clear", "then cleared by a clean compile"},
};

// Measures csedit only, so the reference, ratio and target cells hold a dash. For each case it
// adds one row and one raw line per step.
void AddMarks(Report& report, const Options& options) {
  for (const MarksCase& marks : kMarksCases) {
    // Name to one value per run, filled over all runs before the rows take the median once more.
    std::map<std::string, std::vector<double>> medians;
    for (int run = 0; run < options.runs; ++run) {
      auto values = ParseRuns(Capture({options.bin + "/marks_bench", std::to_string(marks.lines),
                                       std::to_string(marks.messages), std::to_string(kMarksKeys)},
                                      options));
      // A name printed several times in a run, as for the keys typed, shrinks to its median here;
      // one printed once keeps its value. Each run therefore weighs the same.
      for (auto& [name, list] : values) medians[name].push_back(Median(list));
    }
    for (const MarksStep& step : kMarksSteps) {
      const std::string key = step.key;
      // Wall time, CPU time and longest stall share one cell, with the unit only after the last.
      Row row{std::string("compiler marks, ") + marks.label + ", " + step.label +
                  ": wall / CPU / longest stall",
              Format("%.1f", Median(medians[key + "_ms"])) + Format(" / %.1f", Median(medians[key + "_cpu_ms"])) +
                  Format(" / %.1f ms", Median(medians[key + "_stall_ms"])),
              "—", "—", "—"};
      row.hasTarget = false;
      report.rows.push_back(row);
      report.runs.push_back(std::string("compiler marks, ") + marks.label + ", " + step.key +
                            " (ms, wall / CPU / longest stall): " +
                            JoinRuns(medians[key + "_ms"], "%.1f") + " / " + JoinRuns(medians[key + "_cpu_ms"], "%.1f") +
                            " / " + JoinRuns(medians[key + "_stall_ms"], "%.1f"));
    }
  }
}

// Typing as above with a screen reader active that asks, after each key, for
// the caret and the character typed; against typing with no reader.
void AddTypingWithReader(Report& report, const Options& options) {
  // The same document, key count and time cap as in AddTyping, so the two typing figures can be
  // set side by side.
  const std::string file = options.data + "/cs_100mb_crlf.cs";
  std::vector<double> withReader, without, firstLook;
  for (int run = 0; run < options.runs; ++run) {
    for (const char* mode : {"csedit-reader", "csedit"}) {
      auto values = ParseRuns(Capture({options.bin + "/typing_bench", mode, file, std::to_string(kTypedKeys),
                                       std::to_string(kTypingSecondsCap)},
                                      options));
      const double perKey = values["seconds"].at(0) * 1000 / values["keys"].at(0);
      // Whether the reader was active is told from the output: only a run with a first look goes
      // to the reader's list. count is used because looking the name up with [] would create it.
      if (values.count("first_look_ms") != 0) {
        withReader.push_back(perKey);
        firstLook.push_back(values["first_look_ms"].at(0));
      } else {
        without.push_back(perKey);
      }
    }
  }
  // The reference here is csedit itself without a reader, so the ratio is the cost of the reader:
  // 1.10× means a tenth more time per key.
  Row row{"typing at the end of 100 MB, a screen reader active (per key, vs none)",
          Format("%.3f ms", Median(withReader)), Format("%.3f ms", Median(without)),
          Ratio(Median(withReader) / Median(without)), "—"};
  row.hasTarget = false;
  report.rows.push_back(row);
  report.runs.push_back("typing with a reader, per key (ms): " + JoinRuns(withReader, "%.3f"));
  report.runs.push_back("typing with a reader, its first look at 100 MB (ms): " + JoinRuns(firstLook, "%.1f"));
}

// --- Far jumps, typing after them, save and re-read (jump_bench) ---

constexpr int kBoundJumpRuns = 3;  // the bound colours all text before a far view: tens of seconds
constexpr int kHugeRuns = 3;       // a 1,000 MB run takes about a minute
// No freeze over two frames at 60 Hz.
constexpr double kLongestStallTargetMs = 33.4;
// Loading a gigabyte: no freeze over six frames.
constexpr double kHugeLoadStallTargetMs = 100;
// For Ctrl+End from key to painted. The limit is the same for the 100 MB and the 1,000 MB file.
constexpr double kJumpTargetMs = 50;

// Each step's values over the runs: "STEP_ms", "STEP_cpu_ms", "STEP_stall_ms", "peak_mb".
using JumpRuns = std::map<std::string, std::vector<double>>;

// `key` is the beginning of the names jump_bench prints, completed with "_ms", "_cpu_ms" and
// "_stall_ms"; `label` is what the report shows. A step missing from the output is passed over in
// the raw list and gets a dash in the growth table.
struct JumpStep {
  const char* key;
  const char* label;
};

// The order here is the order of the raw lines and of the rows in the growth table. If two steps
// stall equally long, the earlier one is named as the worst.
const JumpStep kJumpSteps[] = {
    {"open", "open (to the idle window)"},
    {"end", "Ctrl+End"},
    {"end_type", "a key typed after Ctrl+End"},
    {"home", "Ctrl+Home"},
    {"home_type", "a key typed after Ctrl+Home"},
    {"pagedown", "PageDown"},
    {"pagedown_type", "a key typed after PageDown"},
    {"scrollbar", "click on the scroll bar at 95%"},
    {"scrollbar_type", "a key typed after the scroll bar click"},
    {"bookmark", "bookmark jump (Ctrl+1) to 75%"},
    {"bookmark_type", "a key typed after the bookmark jump"},
    {"save", "save (the save button)"},
    {"reread", "re-read as Windows-1251 (\"CP1251toUTF8\")"},
};

// Gathers the values of all runs by name. The number of runs is a parameter because the lower
// bound and the 1,000 MB file get fewer than options.runs.
JumpRuns RunJumps(const Options& options, const std::string& mode, const std::string& file, int runs) {
  JumpRuns all;
  const std::string saved = file + ".saved.cs";
  for (int run = 0; run < runs; ++run) {
    std::vector<std::string> command = {options.bin + "/jump_bench", mode, file};
    // Only csedit is given a place to save to; the lower bound does no saving.
    if (mode == "csedit") command.push_back(saved);
    // Read before the run and kept even if the run fails, so this list has an entry for each
    // attempt while the lists of the steps can be shorter. AddJumpRows relies on the name being
    // there.
    all["load"].push_back(LoadNow());
    // A run that fails (a step that never settles) is reported, not fatal:
    // the runs before it and the other benchmarks still count.
    try {
      // Capture throws before anything is merged, so a run that fails adds no values at all, not
      // even for the steps it got through.
      for (auto& [name, values] : ParseRuns(Capture(command, options))) {
        all[name].insert(all[name].end(), values.begin(), values.end());
      }
    } catch (const std::exception& error) {
      // Counted from 1, like the number in the message below. The name "failed" exists only if
      // some run failed.
      all["failed"].push_back(run + 1);
      std::cerr << "bench: " << mode << " " << file << ": run " << run + 1 << ": " << error.what() << "\n";
    }
    // Outside the try block, so the saved copy also goes after a failure: the next run again saves
    // under a name that is not taken, and large copies do not pile up.
    std::remove(saved.c_str());
  }
  return all;
}

// Gives -1 for a name that was not recorded, which cannot be a measured time. Milliseconds shows
// it as "not run", and the checks against a target test for it.
double MedianOf(const JumpRuns& runs, const std::string& key) {
  auto found = runs.find(key);
  return found == runs.end() ? -1 : Median(found->second);
}

std::string Milliseconds(double value) { return value < 0 ? "not run" : Format("%.1f ms", value); }

// The longest stall of a loading step (open, re-read) against its target.
void AddLoadStallRow(Report& report, const std::string& label, const JumpRuns& ours, const char* key,
                     const char* step, double targetMs) {
  const double stall = MedianOf(ours, std::string(key) + "_stall_ms");
  Row row{"longest the window stops painting in " + label + ": " + step, Milliseconds(stall), "—", "—",
          Format("≤ %.1f ms", targetMs)};
  // The lower limit is needed: a step that did not run has a stall of -1, which would otherwise
  // pass as under the target.
  row.ok = stall >= 0 && stall <= targetMs;
  report.rows.push_back(row);
}

// `bound` may be null, as it is for the 1,000 MB file: its cells then read "not run", the ratio is
// a dash and its raw lines are left out. `huge` allows a longer stall in the re-read and adds a
// row for the open.
void AddJumpRows(Report& report, const std::string& label, const JumpRuns& ours, const JumpRuns* bound,
                 bool huge = false) {
  const double end = MedianOf(ours, "end_ms");
  const double boundEnd = bound ? MedianOf(*bound, "end_ms") : -1;
  // Testing for more than 0 rules out both the -1 of a missing bound and a division by zero. The
  // ratio has three decimals as it can be tiny: 40 ms against 20,000 ms is 0.002×.
  Row wall{"Ctrl+End in " + label + ": key to painted, idle window", Milliseconds(end), Milliseconds(boundEnd),
           boundEnd > 0 ? Format("%.3f×", end / boundEnd) : "—", Format("≤ %.0f ms", kJumpTargetMs)};
  wall.ok = end >= 0 && end <= kJumpTargetMs;
  report.rows.push_back(wall);
  const double cpu = MedianOf(ours, "end_cpu_ms");
  const double boundCpu = bound ? MedianOf(*bound, "end_cpu_ms") : -1;
  Row cpuRow{"Ctrl+End in " + label + ": CPU time", Milliseconds(cpu), Milliseconds(boundCpu),
             boundCpu > 0 ? Format("%.4f×", cpu / boundCpu) : "—", "—"};
  cpuRow.hasTarget = false;
  report.rows.push_back(cpuRow);
  // Looks for the step with the largest median stall. With 12 ms for Ctrl+End, 30 ms for the save
  // and 8 ms for Ctrl+Home, the row shows 30.0 ms and names the save.
  double worstStall = 0;
  std::string worstStep;
  for (const JumpStep& step : kJumpSteps) {
    const double stall = MedianOf(ours, std::string(step.key) + "_stall_ms");
    // A step that did not run has -1 and cannot exceed the starting 0. The open is left out, as
    // the row speaks of the time after opening.
    if (std::string(step.key) != "open" && stall > worstStall) {
      worstStall = stall;
      worstStep = step.label;
    }
  }
  Row stall{"longest the window stops painting in " + label + " (after opening; " + worstStep + ")",
            Milliseconds(worstStall), "—", "—", Format("≤ %.1f ms", kLongestStallTargetMs)};
  // If no run succeeded, the worst stall is still 0 and would pass; asking for a recorded Ctrl+End
  // prevents that.
  stall.ok = ours.count("end_ms") && worstStall <= kLongestStallTargetMs;
  report.rows.push_back(stall);
  AddLoadStallRow(report, label, ours, "reread", "the re-read", huge ? kHugeLoadStallTargetMs : kLongestStallTargetMs);
  if (huge) AddLoadStallRow(report, label, ours, "open", "the open", kHugeLoadStallTargetMs);
  // Pointers, so that the missing bound can be a null that the loop skips, and so that csedit's
  // results can be told from the bound's by address.
  const JumpRuns* each[] = {&ours, bound};
  for (const JumpRuns* runs : each) {
    if (!runs) continue;
    const std::string who = runs == &ours ? "csedit" : "lower bound";
    for (const JumpStep& step : kJumpSteps) {
      const std::string key = step.key;
      // at() below throws for a missing name, so all three must be there. This is also how the
      // steps the lower bound does not take drop out of its list.
      if (!runs->count(key + "_ms") || !runs->count(key + "_cpu_ms") || !runs->count(key + "_stall_ms")) continue;
      report.runs.push_back(std::string(step.label) + " in " + label + ", " + who +
                            " (ms, wall / CPU / longest stall): " +
                            JoinTriples(runs->at(key + "_ms"), runs->at(key + "_cpu_ms"), runs->at(key + "_stall_ms")));
    }
    report.runs.push_back("load average (1 min) at each run in " + label + ", " + who + ": " +
                          JoinRuns(runs->at("load"), "%.2f"));
    // Printed only when something failed, and gives the run numbers. The step lists above are then
    // shorter, so their positions no longer match the run numbers.
    if (runs->count("failed")) {
      report.runs.push_back("runs that failed in " + label + ", " + who + " (see the log): " +
                            JoinRuns(runs->at("failed"), "%.0f"));
    }
    if (runs->count("peak_mb")) {
      report.runs.push_back("peak resident memory of the whole run in " + label + ", " + who + " (MB): " +
                            JoinRuns(runs->at("peak_mb"), "%.0f"));
    }
  }
}

// How the time of each step grows with the file: medians at each size.
void AddGrowth(Report& report, const std::vector<std::pair<std::string, JumpRuns>>& sizes) {
  std::ostringstream table;
  table << "## Growth with the file's size (csedit, medians; wall / CPU / longest stall in ms)\n\n| step |";
  for (const auto& [label, runs] : sizes) table << " " << label << " |";
  table << "\n|---|";
  // Markdown needs as many cells in this line as in the header: one for the step, written above,
  // and one for each size.
  for (std::size_t i = 0; i < sizes.size(); ++i) table << "---|";
  table << "\n";
  for (const JumpStep& step : kJumpSteps) {
    const std::string key = step.key;
    table << "| " << step.label << " |";
    for (const auto& [label, runs] : sizes) {
      // The wall time stands for the whole step: without it the cell gets a dash instead of three
      // times -1.
      if (MedianOf(runs, key + "_ms") < 0) {
        table << " — |";
        continue;
      }
      table << " " << Format("%.1f", MedianOf(runs, key + "_ms")) << " / "
            << Format("%.1f", MedianOf(runs, key + "_cpu_ms")) << " / "
            << Format("%.1f", MedianOf(runs, key + "_stall_ms")) << " |";
    }
    table << "\n";
  }
  table << "| peak resident memory (MB) |";
  for (const auto& [label, runs] : sizes) table << " " << Format("%.0f", MedianOf(runs, "peak_mb")) << " |";
  table << "\n";
  report.sections.push_back(table.str());
}

// Runs make_data through Capture, so a file that cannot be made stops the bench before anything is
// measured on it. The output itself is not used.
void MakeHugeFile(const Options& options, const std::string& path, const std::string& kind) {
  Capture({options.bin + "/make_data", "--one", path, "1000", kind}, options);
}

// --- The machine and the report ---

std::string FirstField(const std::string& path, const std::string& key) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // Starting the backward search at position 0 makes it a test for the beginning of the line.
    // The first line that fits wins, so for a CPU with many cores the first core's entry is taken.
    if (line.rfind(key, 0) == 0) {
      auto colon = line.find(':');
      std::string value = colon == std::string::npos ? line : line.substr(colon + 1);
      // Removes the padding after the colon: "MemTotal:       16384 kB" becomes "16384 kB". A
      // value of blanks only becomes empty, since the search then gives the largest position and
      // everything is erased.
      value.erase(0, value.find_first_not_of(" \t"));
      return value;
    }
  }
  // Also returned when the file cannot be opened, so the description of the machine is written in
  // any case.
  return "?";
}

// First touch of fresh memory is what large documents pay for most; some
// virtual machines back each new page slowly.
std::string FreshMemorySpeed() {
  // A block this large is mapped anew by glibc's malloc rather than taken from memory the process
  // has used before, so its pages really are fresh.
  constexpr std::size_t kBytes = 256u << 20;
  auto start = std::chrono::steady_clock::now();
  // Allocation and first write are timed together, because the system provides each page only when
  // it is first written.
  std::vector<char> block(kBytes, 1);  // fresh pages, written once
  double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  start = std::chrono::steady_clock::now();
  // The same bytes once more, now with all pages in place. The gap between the two speeds is the
  // cost of getting the pages.
  std::fill(block.begin(), block.end(), 2);
  double again = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Reading one byte back through a volatile gives the second fill a visible use, so the optimiser
  // has less reason to drop it.
  volatile char keep = block[kBytes / 2];
  (void)keep;
  return Format("%.0f MB/s", kBytes / kMegabyte / first) + " for fresh pages (first write of 256 MiB), " +
         Format("%.0f MB/s", kBytes / kMegabyte / again) + " written again";
}

// Keeps the three figures as text, so they appear just as the system writes them. main calls it
// before and after the benchmarks.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Called once for the console and once more for the Markdown file. Each call measures the memory
// speed again, so that figure can differ between the two.
std::vector<std::string> Machine() {
  // Zeroed, so that the fields are empty text, not random bytes, if uname fails.
  utsname names{};
  ::uname(&names);
  std::vector<std::string> lines;
  lines.push_back("CPU: " + FirstField("/proc/cpuinfo", "model name") + ", " +
                  std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores online");
  lines.push_back("Memory: " + FirstField("/proc/meminfo", "MemTotal") + "; " + FreshMemorySpeed());
  lines.push_back(std::string("Kernel: ") + names.sysname + " " + names.release + " " + names.machine);
  // qVersion gives the Qt library in use at run time, while the QScintilla macro gives the version
  // of the headers this driver was built with.
  lines.push_back(std::string("Qt: ") + qVersion() + ", QScintilla " + QSCINTILLA_VERSION_STR);
  lines.push_back(std::string("Compiler: ") + __VERSION__ + ", Release build");
  return lines;
}

std::string Pad(const std::string& text, std::size_t width) {
  // Width in characters, not bytes (the table has × and ≤).
  std::size_t characters = 0;
  // In UTF-8 every byte of a character after its first has the form 10xxxxxx; counting the others
  // counts characters. "1.30×" is 6 bytes but 5 characters, so a width of 7 adds two blanks.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  // The sizes are unsigned, so text wider than the column must be caught before subtracting, or
  // the difference would wrap to a huge number. Such text is returned whole.
  return text + std::string(width > characters ? width - characters : 0, ' ');
}

void Print(const Report& report) {
  const char* headers[] = {"metric", "csedit", "reference", "ratio", "target", "ok?"};
  // The lengths of the six headers, so a column is at least as wide as its heading. They must be
  // changed with the headers.
  std::size_t widths[6] = {6, 6, 9, 5, 6, 3};
  auto cells = [](const Row& row) {
    return std::vector<std::string>{row.metric, row.ours,   row.reference,
                                    row.ratio,  row.target, row.hasTarget ? (row.ok ? "yes" : "NO") : ""};
  };
  for (const Row& row : report.rows) {
    auto values = cells(row);
    // Padding to 0 adds nothing, so this is the length in bytes. It is never less than the number
    // of characters, so every cell fits; a column with "×" or "≤" just comes out slightly wider,
    // and still lines up because Pad counts characters.
    for (int i = 0; i < 6; ++i) widths[i] = std::max(widths[i], Pad(values[i], 0).size());
  }
  for (int i = 0; i < 6; ++i) std::cout << Pad(headers[i], widths[i] + 2);
  std::cout << "\n";
  for (const Row& row : report.rows) {
    auto values = cells(row);
    for (int i = 0; i < 6; ++i) std::cout << Pad(values[i], widths[i] + 2);
    std::cout << "\n";
  }
}

// Replaces the results file. It must run after main has set loadAfter and the notes, since it
// writes the report as it stands.
void WriteMarkdown(const Report& report, const Options& options) {
  std::ofstream out(options.results);
  std::time_t now = std::time(nullptr);
  char date[32];
  // The date is in UTC, so it can differ from the local one around midnight.
  std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
  out << "# Benchmark results\n\n";
  out << "Made by `bash bench/run.sh` on " << date << ". Every figure is the median of " << options.runs
      << " runs; each reference was measured in the same run.\n\n";
  out << "| metric | csedit | reference | ratio | target | ok? |\n|---|---|---|---|---|---|\n";
  for (const Row& row : report.rows) {
    out << "| " << row.metric << " | " << row.ours << " | " << row.reference << " | " << row.ratio << " | "
        << row.target << " | " << (row.hasTarget ? (row.ok ? "yes" : "**no**") : "") << " |\n";
  }
  // The blank line in front keeps a section's heading apart from the table before it.
  for (const std::string& section : report.sections) out << "\n" << section;
  out << "\n## Machine\n\n";
  for (const std::string& line : Machine()) out << "- " << line << "\n";
  out << "- Load average (1, 5, 15 min): " << report.loadBefore << " before the run, " << report.loadAfter
      << " after it\n";
  out << "\n## How each figure is taken\n\n";
  for (const std::string& note : report.notes) out << "- " << note << "\n";
  out << "\nWhat bounds the figures that miss their target, and what was tried: `bench/NOTES.md`.\n";
  out << "\n## Every run\n\n";
  for (const std::string& line : report.runs) out << "- " << line << "\n";
}

// Every option is a name followed by its value. Throws on an unknown name or a missing value, so
// main stops before anything is measured.
Options ParseOptions(int argc, char** argv) {
  Options options;
  // Maps each text option to the field it fills. A new one needs a single entry here, and an
  // exception in the check at the end if it may be left out.
  std::map<std::string, std::string*> texts = {{"--bin", &options.bin},         {"--csedit", &options.csedit},
                                               {"--data", &options.data},       {"--display", &options.display},
                                               {"--results", &options.results}, {"--log", &options.log},
                                               {"--huge", &options.huge},       {"--only", &options.only}};
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    if (name == "--runs") {
      // atoi gives 0 for text that is not a number, and the maximum turns that, or a negative
      // count, into one run. With no runs AddTyping would look for the smallest element of an
      // empty list.
      options.runs = std::max(1, std::atoi(argv[i + 1]));
    } else if (texts.count(name)) {
      *texts[name] = argv[i + 1];
    } else {
      throw std::runtime_error("unknown option " + name);
    }
  }
  // main runs everything when it does not recognise the name, so a misspelt one is stopped here
  // rather than starting the full bench.
  if (!options.only.empty() && options.only != "long-lines" && options.only != "marks" &&
      options.only != "typing-reader") {
    throw std::runtime_error("unknown --only " + options.only);
  }
  for (auto& [name, value] : texts) {
    // These two may be empty, which means no 1,000 MB files and all benchmarks. --runs is not in
    // the map, as it has a default.
    if (value->empty() && name != "--huge" && name != "--only") throw std::runtime_error("missing " + name);
  }
  return options;
}

// A function because main needs the text twice: among all notes and alone for a run of this
// benchmark only. The key count comes from the constant, so it follows a change.
std::string LongLinesNote() {
  return "long lines (`bench/long_line_bench`, each run a fresh process): the window opened on a file whose "
         "only line is 100 KB or 1 MB of C# statements (`make_data`), the caret put at the end or in the "
         "middle of that line (SCI_GOTOPOS) and left until the window is idle, then " +
         std::to_string(kLongLineKeys) +
         " single keys (QTest::keyClick of a letter), each timed as a far jump is: from the key event "
         "until the lines on screen are styled and the CPU time grows by less than 5 ms within 0.25 s. "
         "The figure is the median over the runs of each run's median key; every key is listed below. "
         "csedit: the editor of the real main window that opened the file itself; reference: the tuned "
         "QsciScintilla of `lower_bound` with the same file.";
}

std::string MarksNote() {
  return "compiler marks: `marks_bench LINES MESSAGES " + std::to_string(kMarksKeys) +
         "` opens a file of LINES lines of a misspelt call in the real main window, hands it MESSAGES "
         "errors as a compile does (one a line from the top, at column 5), then Ctrl+End, " +
         std::to_string(kMarksKeys) +
         " keys typed at the start of the last marked line (each clears that line's underline), and an "
         "empty list as a clean compile gives; each step from the call until the window is painted and "
         "idle (as the far jumps), with its CPU time and the longest stall of the event loop. Each "
         "figure is the median over the runs of each run's value (of its keys' median for the keys).";
}

// Every benchmark.
void RunAll(Report& report, bench::LaunchTimer& timer, const Options& options,
            const std::function<void(const char*)>& step) {
  // Announces the part that starts now, so that after a failure the last line on the console shows
  // where it happened.
  step("opening the 100 MB CR LF file");
  AddOpen(report, timer, options, options.data + "/cs_100mb_crlf.cs", "100 MB CR LF", OpenTargets{1.3, 2.5});
  step("start-up without a file");
  AddStartUp(report, timer, options);
  step("saving");
  AddSave(report, options);
  step("Windows-1251 conversion");
  AddCp1251(report, options);
  step("typing");
  AddTyping(report, options);
  step("typing with a screen reader");
  AddTypingWithReader(report, options);
  step("typing into long lines");
  AddLongLines(report, options);
  step("compiler marks");
  AddMarks(report, options);
  step("opening the other files");
  // The remaining files are opened without targets, so their rows only show the figures.
  AddOpen(report, timer, options, options.data + "/cs_100mb_lf.cs", "100 MB LF", std::nullopt);
  AddOpen(report, timer, options, options.data + "/cs_20mb_crlf.cs", "20 MB CR LF", std::nullopt);
  AddOpen(report, timer, options, options.data + "/cs_1mb_crlf.cs", "1 MB CR LF", std::nullopt);
  step("far jumps, saving and reading again at 1 and 100 MB");
  // The 1 MB runs serve only as a column of the growth table; rows with targets are made for 100
  // MB, the size the lower bound is also run at.
  JumpRuns jumps1 = RunJumps(options, "csedit", options.data + "/cs_1mb_lf.cs", options.runs);
  JumpRuns jumps100 = RunJumps(options, "csedit", options.data + "/cs_100mb_lf.cs", options.runs);
  JumpRuns bound100 = RunJumps(options, "bound", options.data + "/cs_100mb_lf.cs", kBoundJumpRuns);
  AddJumpRows(report, "100 MB LF", jumps100, &bound100);
  std::vector<std::pair<std::string, JumpRuns>> sizes = {{"1 MB", jumps1}, {"100 MB", jumps100}};
  if (!options.huge.empty()) {
    step("the 1,000 MB files");
    const std::string huge = options.huge + "/cs_1000mb_lf.cs";
    MakeHugeFile(options, huge, "lf");
    // Tighter than for 100 MB: csedit may take no longer than the lower bound, and at 1,000 MB may
    // use up to 2,100 MB. The opens still make options.runs launches of each program; only the
    // jumps use kHugeRuns.
    AddOpen(report, timer, options, huge, "1,000 MB LF", OpenTargets{1.0, 2.1});
    JumpRuns jumps1000 = RunJumps(options, "csedit", huge, kHugeRuns);
    AddJumpRows(report, "1,000 MB LF", jumps1000, nullptr, /*huge=*/true);
    sizes.push_back({"1,000 MB", jumps1000});
    // Only now, since both the opens and the jumps read the file.
    std::remove(huge.c_str());
  }
  // Last, so that the 1,000 MB column is in the table when that file was measured.
  AddGrowth(report, sizes);
}

}  // namespace

int main(int argc, char** argv) {
  // Failures anywhere below arrive here as exceptions and end the program with 1. The results file
  // is written at the very end, so after a failure the previous one is still there.
  try {
    const Options options = ParseOptions(argc, argv);
    bench::LaunchTimer timer(options.display);
    // Tested before the first benchmark, so a wrong display shows at once.
    if (!timer.Connected()) throw std::runtime_error("cannot connect to the X display " + options.display);
    Report report;
    report.loadBefore = LoadAverage();
    // Progress goes to standard error, which leaves standard output to the table and the
    // description of the machine.
    auto step = [](const char* what) { std::cerr << "bench: " << what << "\n"; };

    if (options.only == "long-lines") {
      step("typing into long lines");
      AddLongLines(report, options);
    } else if (options.only == "marks") {
      step("compiler marks");
      AddMarks(report, options);
    } else if (options.only == "typing-reader") {
      step("typing with a screen reader");
      AddTypingWithReader(report, options);
    } else {
      RunAll(report, timer, options, step);
    }

    // Taken before Machine fills its memory block, so that work does not count towards the load of
    // the benchmarks.
    report.loadAfter = LoadAverage();
    report.notes = {
        "open: `csedit FILE` under Xvfb (display " + options.display +
            ", 1920×1080×24, no window manager), timed from exec until its top-level window is mapped "
            "(X MapNotify with its _NET_WM_PID) and until it is idle: its CPU time (all threads, "
            "clock_getcpuclockid) grows by less than 5 ms within 0.5 s; the time reported is where that "
            "quiet 0.5 s begins. Reference: `bench/lower_bound` timed the same way: it reads the file, "
            "hands it to a QsciScintilla with QsciLexerCPP (folding off) in one SCI_SETTEXT (undo "
            "collection off, SCI_SETIDLESTYLING to visible, a plain QAccessibleWidget for the editor "
            "class, SCI_SETMODEVENTMASK before-insert/before-delete, a position cache of 65,536 pieces, the editor's font and gutter) and "
            "shows it maximised. "
            "One warm-up launch of each is not counted; launches alternate.",
        "peak resident memory: VmHWM of csedit just before it is ended, against the file's size.",
        "start-up: `csedit` without a file, against `bench/lower_bound` without a file (a bare tuned "
            "QScintilla window), timed the same way; the target is absolute.",
        "save: `csedit::SaveEditorLines` of the document held by a real `csedit::CodeEditor` loaded with "
            "`csedit::LoadEditorLines` (offscreen platform), against `cp` of the same file, both writing "
            "a new file in the same folder (no fsync by either; cp may use copy_file_range); runs "
            "alternate after one uncounted round; the saved bytes are checked to equal the file.",
        "Cp1251ToUtf8: the function on the file's bytes already in memory (converted in 16 KB pieces, each "
            "written to /dev/null), against `iconv -f CP1251 -t UTF-8 FILE > /dev/null` with the file in the page "
            "cache (process start included, about 1 ms); the two outputs are checked to be equal first; "
            "one uncounted round first. The \"huge pages\" row runs the same with "
            "GLIBC_TUNABLES=glibc.malloc.hugetlb=1 (for comparison only; csedit runs without it).",
        "far jumps (`bench/jump_bench`, " + std::to_string(options.runs) + " runs for csedit, " +
            std::to_string(kBoundJumpRuns) + " for the lower bound, " + std::to_string(kHugeRuns) +
            " at 1,000 MB; each a fresh process under the same Xvfb; the lower bound only opens and takes "
            "Ctrl+End and Ctrl+Home): the window opened as for typing and left "
            "until idle; then, each as a real key or mouse event: Ctrl+End, a typed key, Ctrl+Home, a key, "
            "PageDown, a key, a click on the vertical scroll bar's trough at 95% of its length (a middle "
            "click where the style pages on a left click: the jump the click takes), a key, and (csedit only) "
            "a bookmark jump Ctrl+1 to a bookmark set at 75% of the text with Ctrl+Shift+1 from a caret put "
            "there without scrolling, a key, a click on the save button (saved under a new name beside the "
            "file) and on \"CP1251toUTF8\" (that file read again). Each is timed from the event until the "
            "lines on screen are styled (SCI_GETENDSTYLED past the last visible line) and the process's CPU "
            "time grows by less than 5 ms within 0.25 s; the figure is where that quiet time begins. "
            "Longest stall: the longest wait of a ping, an event a thread of the bench posts to the window's "
            "thread 10 ms after the last was handled (as a window manager's _NET_WM_PING), from the step's "
            "event until idle, the waits between included: the longest the window could not paint. The 1,000 MB file is made in the folder given "
            "to `--huge` and removed afterwards.",
        LongLinesNote(),
        MarksNote(),
        "typing: 1,000 key presses (QTest::keyClick of letters, digits and blanks) at the end of the "
            "100 MB document, with QApplication::processEvents() after each so every key is painted, "
            "under the same Xvfb, once the text is styled up to the caret; a run stops after 60 s and "
            "then counts the keys sent so far; csedit: the editor of the real main window that opened the file "
            "itself; reference: the tuned QsciScintilla of `lower_bound`. Each run is a fresh process. "
            "With a screen reader: the same in csedit after QAccessible::setActive(true), asking after each "
            "key through the editor's accessibility text interface for the caret and the character before "
            "it; the reader's first question (which makes the UTF-16 index of the 100 MB) is timed apart; "
            "the reference is csedit with no reader, runs alternating.",
    };
    // Replaces the whole list, so that the results file does not explain figures that were not
    // taken.
    if (options.only == "long-lines") report.notes = {LongLinesNote()};
    if (options.only == "marks") report.notes = {MarksNote()};
    Print(report);
    for (const std::string& line : Machine()) std::cout << line << "\n";
    WriteMarkdown(report, options);
    std::cerr << "bench: wrote " << options.results << "\n";
    // Reached whenever everything could be measured, even if rows missed their targets: a "NO" in
    // the table does not change the exit code.
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << "\n";
    return 1;
  }
}
