// qzr-screenshot: runs the game screen in virtual time like qzr-sim and saves what the real painter shows.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QPixmap>

#include "painting/screen_painter.h"
#include "sim.h"

namespace {

// "--when NAME.PROPERTY=VALUE": stop at the first 100 ms step where the control shows that value.
struct Condition {
    std::string control, property, value;
};

std::optional<Condition> parseCondition(const std::string& text) {
    size_t dot = text.find('.'), eq = text.find('=');
    if (dot == std::string::npos || eq == std::string::npos || eq < dot) return std::nullopt;
    return Condition{text.substr(0, dot), text.substr(dot + 1, eq - dot - 1), text.substr(eq + 1)};
}

bool holds(const qzr::GameBoard& f, const Condition& c) {
    const qzr::Control* control = f.find(c.control);
    if (!control) return false;
    for (qzr::Prop p : {qzr::Prop::Caption, qzr::Prop::Visible, qzr::Prop::Enabled, qzr::Prop::Picture,
                        qzr::Prop::ForeColor, qzr::Prop::BackColor, qzr::Prop::FontSize})
        if (c.property == qzr::propName(p)) return qzr::sim::value(*control, p) == c.value;
    return false;
}

// The options of the screenshot itself, taken out of the command line before the simulator reads the rest.
struct Picture {
    std::vector<Condition> when; // all of them must hold
    QRect crop;                  // a part of the screen only, in screen pixels, before scaling
    double scale = 1;            // below 1 smooth (a 4K screen for a page), above 1 pixel for pixel (the preview)
    std::string programFolder;
};

std::optional<QRect> parseCrop(const std::string& text) {
    int x, y, w, h;
    char tail;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &tail) != 4 || w <= 0 || h <= 0) return std::nullopt;
    return QRect(x, y, w, h);
}

bool refuse(const std::string& why) {
    std::cerr << "qzr-screenshot: " << why << '\n';
    return false;
}

// Takes one option of the screenshot itself with its value into `picture`; false when the value is wrong.
bool takeOption(const std::string& option, const std::string& value, Picture& picture) {
    if (option == "--when") {
        auto c = parseCondition(value);
        if (!c) return refuse("--when takes NAME.PROPERTY=VALUE");
        picture.when.push_back(*c);
    } else if (option == "--crop") {
        auto r = parseCrop(value);
        if (!r) return refuse("--crop takes X,Y,W,H");
        picture.crop = *r;
    } else if (option == "--scale") {
        picture.scale = std::atof(value.c_str());
        if (!(picture.scale > 0 && picture.scale <= 16)) return refuse("--scale takes a factor above 0, at most 16");
    } else {
        picture.programFolder = value;
    }
    return true;
}

// Takes the screenshot's own options out of `args`, leaving the simulator's.
bool takeOwnOptions(std::vector<std::string>& args, Picture& picture) {
    for (size_t i = 0; i < args.size();) {
        const std::string& a = args[i];
        if (a != "--when" && a != "--crop" && a != "--scale" && a != "--program-folder") {
            ++i;
            continue;
        }
        if (i + 1 == args.size()) return refuse(a + " takes a value");
        if (!takeOption(a, args[i + 1], picture)) return false;
        args.erase(args.begin() + i, args.begin() + i + 2);
    }
    return true;
}

// Runs to the first moment all conditions hold, or to the end of the run when there are none.
bool runToTheMoment(qzr::sim::Simulation& sim, const std::vector<Condition>& when, int64_t until) {
    auto allHold = [&] {
        for (const Condition& c : when)
            if (!holds(sim.form(), c)) return false;
        return true;
    };
    if (when.empty()) {
        sim.runTo(until);
        return true;
    }
    for (int64_t t = 0; t <= until && !allHold(); t += 100) sim.runTo(t);
    if (!allHold()) {
        std::cerr << "qzr-screenshot: the conditions never held together before " << until << " ms\n";
        return false;
    }
    std::cout << "at " << sim.now() << " ms\n";
    return true;
}

QImage paint(qzr::sim::Simulation& sim, const qzr::sim::Options& options, const Picture& shot) {
    QImage picture(options.preview ? options.width / 10 : options.width,
                   options.preview ? options.height / 8 : options.height, QImage::Format_RGB32);
    QPainter painter(&picture);
    qzr::gui::ScreenPainter(sim.form(), sim.screen().dpi()).paint(painter, QRegion(picture.rect()), picture.rect());
    painter.end();
    if (!shot.crop.isNull()) picture = picture.copy(shot.crop);
    if (shot.scale == 1) return picture;
    return picture.scaled(picture.size() * shot.scale, Qt::IgnoreAspectRatio,
                          shot.scale < 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        std::cerr << "usage: qzr-screenshot OUT.png [--when NAME.PROPERTY=VALUE]... [--crop X,Y,W,H] [--scale F]\n"
                  << "                      [--program-folder DIR] [qzr-sim options]\n"
                  << qzr::sim::usage();
        return 2;
    }
    const std::string out = args[0];
    args.erase(args.begin());
    Picture picture;
    if (!takeOwnOptions(args, picture)) return 2;
    std::string error;
    auto options = qzr::sim::parse(args, error);
    if (!options) {
        std::cerr << "qzr-screenshot: " << error << '\n';
        return 2;
    }
    if (!picture.programFolder.empty()) options->programFolder = picture.programFolder;
    QApplication app(argc, argv);
    qzr::sim::Simulation sim(*options);
    if (!runToTheMoment(sim, picture.when, options->until)) return 1;
    if (!paint(sim, *options, picture).save(QString::fromStdString(out))) {
        std::cerr << "qzr-screenshot: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}
