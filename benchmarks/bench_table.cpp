// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Prints what the user waits for in our window beside the bare-Qt window, from the JSON the
// benchmark runs wrote: every repetition there is one round or one pair of start-ups holding
// both figures, and each ratio is taken within its round before the rounds are summarised.
namespace {

// Every event with its repaint must also take less than this at the highest ratio.
constexpr const char* kAbsoluteRatio = "3";
constexpr double kAbsoluteLimitUs = 1000;
// A redraw of the stereogram must come within a frame at 60 Hz.
constexpr double kFrameLimitUs = 16000;

struct EventRow {
    const char* id;
    const char* name;
    std::optional<double> target;   // the highest ratio to the bare window that meets it, if any
    std::optional<double> limitUs;  // what ours must stay under at the highest ratio
};

const std::vector<EventRow> kEventRows{
    {"hover_another", "hover to another point", 1.0, kAbsoluteLimitUs},
    {"hover_same", "hover staying on one point", 1.0, kAbsoluteLimitUs},
    {"roll_click", "roll click", 1.0, kAbsoluteLimitUs},
    {"zoom_step", "zoom step", 1.0, kAbsoluteLimitUs},
    {"redraw", "redraw", 1.0, kAbsoluteLimitUs},
    // A drag's moves come as often as the pointer reports; each must be drawn within a frame.
    {"drag_turn", "drag to turn", 1.0, kFrameLimitUs},
    // A group chosen redraws within a frame; under 432 the hover and the roll hold as above.
    {"group_change", "another point group", 1.0, kFrameLimitUs},
    {"hover_another_432", "hover to another point, 432", 1.0, kAbsoluteLimitUs},
    {"roll_click_432", "roll click, 432", 1.0, kAbsoluteLimitUs},
    // The same in hexagonal axes, whose table the window changes to.
    {"group_change_6_mmm", "another point group, hexagonal axes", 1.0, kFrameLimitUs},
    {"hover_another_6_mmm", "hover to another point, 6/mmm", 1.0, kAbsoluteLimitUs},
    {"roll_click_6_mmm", "roll click, 6/mmm", 1.0, kAbsoluteLimitUs},
    // With m-3m's symmetry elements shown, and a frame of a play: each within a frame.
    {"hover_another_elements_m-3m", "hover, elements shown", 1.0, kFrameLimitUs},
    {"roll_click_elements", "roll click, elements shown", 1.0, kFrameLimitUs},
    {"zoom_step_elements", "zoom step, elements shown", 1.0, kFrameLimitUs},
    {"play_frame", "a frame of the play", 1.0, kFrameLimitUs},
};
const std::vector<const char*> kDevicePixelRatios{"1", "1.5", "2", "3"};

// With the stereogram's window open beside each main window, ours and the bare one.
const std::vector<EventRow> kStereogramRows{
    {"stereo_hover", "hover, stereogram open", 1.0, std::nullopt},
    {"stereo_fix", "Fix, stereogram redrawn", 1.0, kFrameLimitUs},
};
const std::vector<const char*> kStereogramRatios{"1", "2", "3"};

// On an X server of the benchmark's own, the server's CPU time per event. Across empty space
// our tip goes at once where Qt's own lingers and is moved on: a cost of telling only what the
// pointer picks, shown without a target.
const std::vector<EventRow> kDisplayServerRows{
    {"server_hover", "X server, hover", 1.0, std::nullopt},
    {"server_hover_across", "X server, hover across a gap", std::nullopt, std::nullopt},
};
const std::vector<const char*> kDisplayServerRatios{"1", "2", "3"};
// Written by the display server's benchmark into its results' context.
constexpr const char* kDisplayServerContext = "display_server";
constexpr const char* kOursServer = "ours_server_us";
constexpr const char* kBareServer = "bare_server_us";

struct StartupRow {
    const char* ours;
    const char* bare;
    const char* name;
    const char* unit;
    double target;
};

constexpr const char* kStartup = "startup";
const std::vector<StartupRow> kStartupRows{
    {"ours_ms", "bare_ms", "start-up wall time", "ms", 1.05},
    {"ours_cpu_ms", "bare_cpu_ms", "start-up CPU time", "ms", 1.05},
    {"ours_rss_MiB", "bare_rss_MiB", "peak RSS", "MiB", 1.05},
};

constexpr const char* kOursEvent = "ours_us";
constexpr const char* kBareEvent = "bare_us";

constexpr int kNameWidth = 28;
constexpr int kRatioWidth = 5;
constexpr int kRoundsWidth = 7;
constexpr int kFigureWidth = 11;
constexpr int kSpreadWidth = 24;

// Both figures of one round, or the reason it has none.
struct Round {
    double ours = 0;
    double bare = 0;
};

struct Series {
    std::vector<Round> rounds;
    QString problem;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double ours;
    double bare;
    double ratio;
    double lowest;
    double highest;
};

Summary summarise(const std::vector<Round>& rounds) {
    std::vector<double> ours;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (const Round& round : rounds) {
        ours.push_back(round.ours);
        bare.push_back(round.bare);
        ratios.push_back(round.ours / round.bare);
    }
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    return {median(ours), median(bare), median(ratios), *lowest, *highest};
}

// The name a benchmark was registered with, without the settings the library appends.
QString registeredName(const QString& runName) {
    QStringList parts = runName.split('/');
    parts.removeIf([](const QString& part) { return part.contains(':'); });
    return parts.join('/');
}

class Results {
public:
    bool read(const char* path) {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", path);
            return false;
        }
        // The library writes a statistic it cannot compute, such as the spread of a count that
        // is always zero, as NaN, which JSON does not allow; only rounds are read here.
        const QByteArray text = file.readAll().replace(": NaN", ": null");
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            std::fprintf(stderr, "Cannot read %s: %s at %d\n", path,
                         qPrintable(error.errorString()), error.offset);
            return false;
        }
        const QJsonObject root = document.object();
        const QJsonObject context = root["context"].toObject();
        if (cores_ == 0) {
            cores_ = context["num_cpus"].toInt();
        }
        if (context.contains("events_per_block")) {
            eventsPerBlock_ = context["events_per_block"].toString();
        }
        if (context.contains(kDisplayServerContext)) {
            displayServer_ = context[kDisplayServerContext].toString();
        }
        for (const QJsonValue& value : root["benchmarks"].toArray()) {
            const QJsonObject run = value.toObject();
            if (run["run_type"].toString() == "iteration") {
                runs_[registeredName(run["run_name"].toString())].push_back(run);
            }
        }
        return true;
    }

    Series series(const QString& name, const char* ours, const char* bare) const {
        Series series;
        const auto found = runs_.find(name);
        if (found == runs_.end()) {
            series.problem = name + " did not run";
            return series;
        }
        for (const QJsonObject& run : found->second) {
            if (run["error_occurred"].toBool()) {
                series.problem = run["error_message"].toString();
                return series;
            }
            const QJsonValue a = run[QString::fromLatin1(ours)];
            const QJsonValue b = run[QString::fromLatin1(bare)];
            if (!a.isDouble() || !b.isDouble() || b.toDouble() <= 0) {
                series.problem = name + " has no figures";
                return series;
            }
            series.rounds.push_back({a.toDouble(), b.toDouble()});
        }
        return series;
    }

    int cores() const { return cores_; }
    const QString& eventsPerBlock() const { return eventsPerBlock_; }
    // The display server the server's rows ran on, empty when none was given.
    const QString& displayServer() const { return displayServer_; }

private:
    std::map<QString, std::vector<QJsonObject>> runs_;
    int cores_ = 0;
    QString eventsPerBlock_ = "?";
    QString displayServer_;
};

// Three significant digits, judged after rounding so that 99.96 shows as 100.
std::string figure(double value, const char* unit) {
    const int decimals = value >= 99.95 ? 0 : value >= 9.995 ? 1 : value >= 0.9995 ? 2 : 3;
    return QString("%1 %2").arg(value, 0, 'f', decimals).arg(unit).toStdString();
}

std::string spread(const Summary& s) {
    return QString("%1 [%2-%3]")
        .arg(s.ratio, 0, 'f', 3)
        .arg(s.lowest, 0, 'f', 3)
        .arg(s.highest, 0, 'f', 3)
        .toStdString();
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

class Table {
public:
    explicit Table(const Results& results) : results_(results) {}

    void printEvents() {
        printEventHeader("event");
        printEventRows(kEventRows, kDevicePixelRatios);
        std::printf("\n");
        printEventHeader("with the stereogram open");
        printEventRows(kStereogramRows, kStereogramRatios);
    }

    // Skipped, and not counted, where no display server ran them.
    void printDisplayServer() {
        std::printf("\n");
        printEventHeader("on the display server");
        if (results_.displayServer().isEmpty()) {
            for (const EventRow& row : kDisplayServerRows) {
                std::printf("%-*s skipped: no Xvfb on this machine\n", kNameWidth, row.name);
            }
            return;
        }
        printEventRows(kDisplayServerRows, kDisplayServerRatios, kOursServer, kBareServer);
    }

    void printStartup() {
        std::printf("\n%-*s %*s %*s %*s  %-*s %s\n", kNameWidth + kRatioWidth + 1, "start-up",
                    kRoundsWidth, "pairs", kFigureWidth, "ours", kFigureWidth, "bare Qt",
                    kSpreadWidth, "ours/bare [min-max]", "target");
        for (const StartupRow& row : kStartupRows) {
            std::printf("%-*s ", kNameWidth + kRatioWidth + 1, row.name);
            printSeries(results_.series(kStartup, row.ours, row.bare), row.unit, row.target);
        }
    }

    void printAbsolute() {
        std::printf("\nat dpr %s (ours, median of the rounds)\n", kAbsoluteRatio);
        for (const auto& [name, microseconds, limitUs] : atHighestRatio_) {
            std::printf("%-*s ", kNameWidth + kRatioWidth + kRoundsWidth + 2, name);
            if (!microseconds) {
                std::printf("not measured\n");
                ++unmeasured_;
                ++targets_;
                continue;
            }
            const bool met = *microseconds < limitUs;
            count(met);
            // One decimal, so that a figure just over the limit does not show as the limit.
            std::printf("%*.1f us  < %.0f us %s\n", kFigureWidth - 3, *microseconds, limitUs,
                        verdict(met));
        }
    }

    void printFooter() const {
        std::printf("\nTargets met: %d of %d", met_, targets_);
        if (unmeasured_ > 0) {
            std::printf(", %d not measured", unmeasured_);
        }
        std::printf(
            ".\n"
            "Events go through Qt's dispatch into the window and are timed until repainted. A\n"
            "round is %s events in our window, then the same in the bare one, each window\n"
            "active with the focus on its picture; its figure is the block's median. Shown are\n"
            "the medians over the rounds and the median [min-max] of the rounds' own ratios.\n"
            "With the stereogram open, each window has the stereogram of m-3m beside it; Fix\n"
            "types one of two vectors by turns before its measured click.\n"
            "On the display server, both windows show on an X server of the benchmark's own;\n"
            "a round's figure is the server's CPU time over the block, per event.\n"
            "Start-up pairs run ours, then bare, each to its first picture on screen. %d cores.\n",
            qPrintable(results_.eventsPerBlock()), results_.cores());
    }

    bool complete() const { return unmeasured_ == 0; }

private:
    struct AtHighestRatio {
        const char* name;
        std::optional<double> microseconds;
        double limitUs;
    };

    static void printEventHeader(const char* title) {
        std::printf("%-*s %-*s %*s %*s %*s  %-*s %s\n", kNameWidth, title, kRatioWidth, "dpr",
                    kRoundsWidth, "rounds", kFigureWidth, "ours", kFigureWidth, "bare Qt",
                    kSpreadWidth, "ours/bare [min-max]", "target");
    }

    void printEventRows(const std::vector<EventRow>& rows, const std::vector<const char*>& ratios,
                        const char* ours = kOursEvent, const char* bare = kBareEvent) {
        for (const EventRow& row : rows) {
            for (const char* ratio : ratios) {
                const Series series =
                    results_.series(QString("%1/dpr%2").arg(row.id, ratio), ours, bare);
                const char* name = ratio == ratios.front() ? row.name : "";
                std::printf("%-*s %-*s ", kNameWidth, name, kRatioWidth, ratio);
                const bool measured = printSeries(series, "us", row.target);
                if (row.limitUs && std::string(ratio) == kAbsoluteRatio) {
                    atHighestRatio_.push_back(
                        {row.name,
                         measured ? std::optional<double>(summarise(series.rounds).ours)
                                  : std::nullopt,
                         *row.limitUs});
                }
            }
        }
    }

    bool printSeries(const Series& series, const char* unit, std::optional<double> target) {
        if (!series.problem.isEmpty() || series.rounds.empty()) {
            std::printf("not measured: %s\n", qPrintable(series.problem));
            ++unmeasured_;
            ++targets_;
            return false;
        }
        const Summary s = summarise(series.rounds);
        std::printf("%*zu %*s %*s  %-*s ", kRoundsWidth, series.rounds.size(), kFigureWidth,
                    figure(s.ours, unit).c_str(), kFigureWidth, figure(s.bare, unit).c_str(),
                    kSpreadWidth, spread(s).c_str());
        if (!target) {
            std::printf("-\n");
            return true;
        }
        const bool met = s.ratio <= *target;
        count(met);
        std::printf("<= %.2f %s\n", *target, verdict(met));
        return true;
    }

    void count(bool met) {
        ++targets_;
        met_ += met ? 1 : 0;
    }

    const Results& results_;
    std::vector<AtHighestRatio> atHighestRatio_;
    int targets_ = 0;
    int met_ = 0;
    int unmeasured_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Results results;
    for (int i = 1; i < argc; ++i) {
        if (!results.read(argv[i])) {
            return 1;
        }
    }
    Table table(results);
    std::printf(
        "What the user waits for: ours beside bare Qt doing the same (Release, offscreen)\n\n");
    table.printEvents();
    table.printDisplayServer();
    table.printStartup();
    table.printAbsolute();
    table.printFooter();
    return table.complete() ? 0 : 1;
}
