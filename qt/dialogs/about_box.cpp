// The About box's widgets: texts, the torch, the portrait, the web labels and its two buttons.
#include "dialogs/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "dialogs/dialog_kit.h"

#include "artwork/artwork.h"

namespace qzr::gui {

namespace {
// A sizable border: the window manager draws it and the title bar around the client area.
constexpr double kSizableBorderTwips = 120;

// A stock picture at `size` pixels, crisp on high-density screens.
QPixmap picture(const std::string& name, QSize size, qreal ratio) {
    QPixmap pm = art::picture(QString::fromStdString(name), size * ratio);
    pm.setDevicePixelRatio(ratio);
    return pm;
}
} // namespace

void showAboutBox() {
    static QPointer<AboutBox> box;
    if (!box) {
        box = new AboutBox;
        box->show();
    }
    box->raise();
    box->activateWindow();
}

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Window), form_(scheduler_, registry_, desktop_), dpi_(kit::logicalDpi()),
      driver_([this](int64_t ms) { scheduler_.advanceTo(ms); }, [this] { return scheduler_.nextDue(); }) {
    setObjectName(QString::fromStdString(form_.name()));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(form_.caption()));
    kit::setColors(this, form_.backColor(), About::kLightOrange);
    setAutoFillBackground(true);
    resize(kit::clientSize(form_, kSizableBorderTwips, dpi_));
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    build();

    form_.onChange = [this](const Change& c) {
        if (!c.control || c.prop != Prop::Visible || !c.control->visible()) return;
        for (int i = 0; i < 7; ++i)
            if (c.control == &form_.Image1[i]) showTorchFrame(i);
    };
    form_.onMessage = [this](const std::string& text) {
        // A plain message with an OK button, no icon.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QZR Screen Saver"), QString::fromStdString(text),
                        QMessageBox::Ok, this);
        box.exec();
    };
    form_.onClose = [this] { close(); };
    // Enter presses OK, its default button; Escape closes the box as OK does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { aboutOkClick(form_); });
    aboutLoad(form_);

    driver_.start();
}

AboutBox::~AboutBox() {
    driver_.stop();
    aboutTerminate(form_);
    form_.onChange = nullptr;
}

void AboutBox::build() {
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < 7; ++i)
        torchFrames_[i] = picture(form_.Image1[i].picture(), kit::rectOf(form_.Image1[i], dpi_).size(), ratio);

    for (Control* c : form_.controls()) {
        // The seven stacked torch frames share one picture label, which shows the visible frame.
        const bool torch = c->name().rfind("Image1(", 0) == 0;
        if (torch && c != &form_.Image1[0]) continue;
        QWidget* w = create(*c);
        w->setObjectName(QString::fromStdString(torch ? "Image1" : c->name()));
        w->setFont(fontOf(*c));
        QRect r = kit::rectOf(*c, dpi_);
        if (c == &form_.Label2 || c == &form_.Label3)
            // The whole address stays readable when the face is wider than the design width.
            r.setWidth(
                std::max(r.width(), w->fontMetrics().horizontalAdvance(QString::fromStdString(c->caption())) + 4));
        w->setGeometry(r);
        kit::setColors(w, c->backColor(), c->foreColor());
        w->setAutoFillBackground(!c->transparent);
        widgets_[c] = w;
    }
}

QWidget* AboutBox::create(Control& c) {
    const QString caption = QString::fromStdString(c.caption());
    if (c.kind() == Kind::Button) {
        auto* b = new QPushButton(caption, this);
        if (&c == &form_.CmdOK) {
            b->setDefault(true);
            connect(b, &QPushButton::clicked, this, [this] { aboutOkClick(form_); });
        } else {
            connect(b, &QPushButton::clicked, this, [this] { sysInfoClick(form_); });
        }
        return b;
    }
    auto* label = new QLabel(this);
    if (c.kind() == Kind::Image) {
        label->setScaledContents(true);
        if (&c == &form_.Image1[0]) {
            torch_ = label;
            label->setPixmap(torchFrames_[0]);
        } else {
            label->setPixmap(picture(c.picture(), kit::rectOf(c, dpi_).size(), devicePixelRatioF()));
        }
        return label;
    }
    label->setText(caption);
    label->setWordWrap(c.wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (&c == &form_.Label2 || &c == &form_.Label3) {
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(caption);
        new kit::ClickHook(label, [this, &c] { webLabelClick(form_, c); });
    }
    return label;
}

void AboutBox::showTorchFrame(int index) {
    if (torch_) torch_->setPixmap(torchFrames_[index]);
}

} // namespace qzr::gui
