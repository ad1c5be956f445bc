#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Prints our cost beside the bare-Qt baseline's, and their ratio, from the JSON that one or
// more benchmark runs wrote.
namespace {

constexpr double kNoTarget = 0;
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
constexpr int kMeasureWidth = 52;
constexpr int kFigureWidth = 11;

// A figure is a benchmark's real time per iteration in microseconds, or one of its counters.
struct Figure {
    const char* benchmark;
    const char* counter = nullptr;
};

struct Row {
    const char* measure;
    const char* unit;
    Figure ours;
    std::optional<Figure> bare;
    double target = kNoTarget;
};

const std::vector<Row> kRows{
    {"(a) Graphics + render, default scene, dpr 1",
     "us",
     {"picture_dpr1/ours"},
     Figure{"picture_dpr1/bare"},
     1.2},
    {"(a) Graphics + render, default scene, dpr 2",
     "us",
     {"picture_dpr2/ours"},
     Figure{"picture_dpr2/bare"},
     1.2},
    {"(a) Graphics + render, pole points on, dpr 1",
     "us",
     {"picture_poles_dpr1/ours"},
     Figure{"picture_poles_dpr1/bare"},
     1.2},
    {"(a) Graphics + render, pole points on, dpr 2",
     "us",
     {"picture_poles_dpr2/ours"},
     Figure{"picture_poles_dpr2/bare"},
     1.2},
    {"(b) Pic1_MouseMove: 12 texts, 3 label colours",
     "us",
     {"mouse_move/ours"},
     Figure{"mouse_move/bare"},
     1.2},
    {"(b) Pic1_MouseMove + repaint",
     "us",
     {"mouse_move_repainted/ours"},
     Figure{"mouse_move_repainted/bare"}},
    {"(d) start to first picture, median",
     "ms",
     {"startup", "ours_ms"},
     Figure{"startup", "bare_ms"},
     1.1},
    {"(d) CPU time, start to exit, median",
     "ms",
     {"startup", "ours_cpu_ms"},
     Figure{"startup", "bare_cpu_ms"}},
    {"(d) peak memory (RSS), median",
     "MiB",
     {"startup", "ours_rss_MiB"},
     Figure{"startup", "bare_rss_MiB"},
     1.1},
    {"(c) RollBTN_Click: turn + redraw + render", "us", {"roll/ours"}, std::nullopt},
    {"(c) RollBTN_Click + repaint", "us", {"roll_repainted/ours"}, std::nullopt},
    {"(c) MakeMoveP", "us", {"make_move_p/ours"}, std::nullopt},
};

double microseconds(double value, const QString& unit) {
    if (unit == "ns") {
        return value / 1e3;
    }
    if (unit == "ms") {
        return value * 1e3;
    }
    if (unit == "s") {
        return value * 1e6;
    }
    return value;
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
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        if (cores_ == 0) {
            cores_ = root["context"].toObject()["num_cpus"].toInt();
        }
        for (const QJsonValue& value : root["benchmarks"].toArray()) {
            const QJsonObject run = value.toObject();
            const bool median = run["aggregate_name"].toString() == "median";
            if (run["run_type"].toString() == "aggregate" && !median) {
                continue;
            }
            // A median, where there is one, stands for the repetitions.
            const QString name = registeredName(run["run_name"].toString());
            if (median || !runs_.contains(name)) {
                runs_[name] = run;
            }
        }
        return true;
    }

    // Not a number when the figure is missing, with the reason in `problem`.
    double figure(const Figure& figure, QString& problem) const {
        const auto found = runs_.find(QString::fromLatin1(figure.benchmark));
        if (found == runs_.end()) {
            problem = QString("%1 did not run").arg(figure.benchmark);
            return kMissing;
        }
        const QJsonObject& run = found->second;
        if (run["error_occurred"].toBool()) {
            problem = run["error_message"].toString();
            return kMissing;
        }
        if (figure.counter != nullptr) {
            const QJsonValue counter = run[QString::fromLatin1(figure.counter)];
            if (!counter.isDouble()) {
                problem = QString("%1 has no %2").arg(figure.benchmark, figure.counter);
                return kMissing;
            }
            return counter.toDouble();
        }
        return microseconds(run["real_time"].toDouble(), run["time_unit"].toString());
    }

    int cores() const { return cores_; }

private:
    std::map<QString, QJsonObject> runs_;
    int cores_ = 0;
};

std::string withUnit(double value, const char* unit) {
    // Three significant digits, judged after rounding so that 99.96 shows as 100.
    const int decimals = value >= 99.95 ? 0 : value >= 9.995 ? 1 : value >= 0.9995 ? 2 : 3;
    return QString("%1 %2").arg(value, 0, 'f', decimals).arg(unit).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    Results results;
    for (int i = 1; i < argc; ++i) {
        if (!results.read(argv[i])) {
            return 1;
        }
    }
    std::printf("%-*s %*s %*s %7s  %s\n", kMeasureWidth, "Measure (Release, offscreen)",
                kFigureWidth, "ours", kFigureWidth, "bare Qt", "ratio", "target");
    bool complete = true;
    for (const Row& row : kRows) {
        QString problem;
        const double ours = results.figure(row.ours, problem);
        const double bare = row.bare ? results.figure(*row.bare, problem) : kMissing;
        if (std::isnan(ours) || (row.bare && std::isnan(bare))) {
            std::printf("%-*s not measured: %s\n", kMeasureWidth, row.measure, qPrintable(problem));
            complete = false;
            continue;
        }
        std::printf("%-*s %*s", kMeasureWidth, row.measure, kFigureWidth,
                    withUnit(ours, row.unit).c_str());
        if (row.bare) {
            const double ratio = ours / bare;
            std::printf(" %*s %7.3f", kFigureWidth, withUnit(bare, row.unit).c_str(), ratio);
            if (row.target != kNoTarget) {
                std::printf("  <= %.1f %s", row.target, ratio <= row.target ? "met" : "MISSED");
            }
        }
        std::printf("\n");
    }
    std::printf("Machine: %d cores. Each figure is per call unless it says otherwise.\n",
                results.cores());
    return complete ? 0 : 1;
}
