// qzr-screenshot: runs the game screen in virtual time like qzr-sim and saves what the real painter shows.
#include <iostream>

#include <QApplication>
#include <QPixmap>

#include "screen_painter.h"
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

bool holds(const qzr::FrmSrc& f, const Condition& c) {
    const qzr::Control* control = f.find(c.control);
    if (!control) return false;
    for (qzr::Prop p : {qzr::Prop::Caption, qzr::Prop::Visible, qzr::Prop::Enabled, qzr::Prop::Picture,
                        qzr::Prop::ForeColor, qzr::Prop::BackColor, qzr::Prop::FontSize})
        if (c.property == qzr::propName(p)) return qzr::sim::value(*control, p) == c.value;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        std::cerr << "usage: qzr-screenshot OUT.png [--when NAME.PROPERTY=VALUE]... [qzr-sim options]\n"
                  << qzr::sim::usage();
        return 2;
    }
    const std::string out = args[0];
    args.erase(args.begin());
    std::vector<Condition> when; // all of them must hold
    for (size_t i = 0; i + 1 < args.size();) {
        if (args[i] != "--when") {
            ++i;
            continue;
        }
        auto c = parseCondition(args[i + 1]);
        if (!c) {
            std::cerr << "qzr-screenshot: --when takes NAME.PROPERTY=VALUE\n";
            return 2;
        }
        when.push_back(*c);
        args.erase(args.begin() + i, args.begin() + i + 2);
    }
    std::string error;
    auto options = qzr::sim::parse(args, error);
    if (!options) {
        std::cerr << "qzr-screenshot: " << error << '\n';
        return 2;
    }
    QApplication app(argc, argv);
    qzr::sim::Simulation sim(*options);
    auto allHold = [&] {
        for (const Condition& c : when)
            if (!holds(sim.form(), c)) return false;
        return true;
    };
    if (!when.empty()) {
        for (int64_t t = 0; t <= options->until && !allHold(); t += 100) sim.runTo(t);
        if (!allHold()) {
            std::cerr << "qzr-screenshot: the conditions never held together before " << options->until << " ms\n";
            return 1;
        }
        std::cout << "at " << sim.now() << " ms\n";
    } else {
        sim.runTo(options->until);
    }
    QImage picture(options->preview ? options->width / 10 : options->width,
                   options->preview ? options->height / 8 : options->height, QImage::Format_RGB32);
    QPainter painter(&picture);
    qzr::gui::ScreenPainter(sim.form(), sim.screen().dpi()).paint(painter, QRegion(picture.rect()), picture.rect());
    painter.end();
    if (!picture.save(QString::fromStdString(out))) {
        std::cerr << "qzr-screenshot: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}
