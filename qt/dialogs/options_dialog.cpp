// The options dialog's widgets: each control of FormConfig as a real Qt widget at its design place.
#include "dialogs/options_dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/about_box.h"
#include "dialogs/dialog_kit.h"
#include "questions/packs.h"

namespace qzr::gui {

namespace {
// The fixed single border: the window manager draws it, so it is not part of the client area.
constexpr double kFixedBorderTwips = 60;

// Option buttons and check boxes answer a click anywhere in their area, not only on the mark and the text.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
};

// A caption-less option button shows its keyboard focus as a dotted frame round the whole button, since
// the style puts the focus frame round a caption.
template <class Button>
class FocusFramedButton : public WholeAreaButton<Button> {
public:
    using WholeAreaButton<Button>::WholeAreaButton;

protected:
    void paintEvent(QPaintEvent* e) override {
        Button::paintEvent(e);
        if (!this->text().isEmpty() || !this->hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(this->palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }
};

// A graphical option button: a push button in its own colours, raised, or sunk while selected. A ring
// before the caption, filled while selected, makes the selection plain on every colour; a yellow inner
// frame shows the focus.
class GraphicalOptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const QColor fore = palette().color(QPalette::ButtonText);
        p.fillRect(r, palette().color(QPalette::Button));
        const bool sunk = isChecked() || isDown();
        const QColor light(255, 255, 255), dark(64, 64, 64);
        drawEdge(p, r, sunk ? dark : light, sunk ? light : dark);
        if (hasFocus()) {
            p.setPen(QPen(QColor(255, 255, 0), 2));
            p.drawRect(QRectF(r).adjusted(5, 5, -5, -5));
        }

        QFont f = font();
        f.setBold(isChecked());
        p.setFont(f);
        const QFontMetrics fm(f);
        const int mark = std::max(7, fm.height() * 2 / 3), gap = mark / 2;
        const int textWidth = fm.horizontalAdvance(text());
        const int shift = sunk ? 1 : 0; // a pressed button's face moves down and right
        const int left = r.center().x() - (mark + gap + textWidth) / 2 + shift;
        const int middle = r.center().y() + shift;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(fore, 1.5));
        p.setBrush(isChecked() ? QBrush(fore) : Qt::NoBrush);
        p.drawEllipse(QRectF(left, middle - mark / 2.0, mark, mark));
        p.drawText(QRect(left + mark + gap, r.top() + shift, textWidth + 2, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    // A 3-D edge, three pixels wide: `topLeft` above and left, `bottomRight` below and right.
    static void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        for (int i = 0; i < 3; ++i) {
            const QRect e = r.adjusted(i, i, -i - 1, -i - 1);
            p.setPen(topLeft);
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
        }
    }
};

bool isOutline(const Control& c) { return c.name().rfind("Shape1(", 0) == 0; }
} // namespace

void showOptionsDialog(qzr::SettingsStore& store) {
    auto* dialog = new OptionsDialog(store);
    dialog->show();
}

OptionsDialog::OptionsDialog(SettingsStore& store) : QDialog(nullptr), form_(store), dpi_(kit::logicalDpi()) {
    setObjectName(QString::fromStdString(form_.name()));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Fixed border, a title, and no system menu, minimise, maximise or close box: OK and CANCEL close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromStdString(form_.caption()));
    kit::setColors(this, form_.backColor(), FormConfig::kBlack);
    setAutoFillBackground(true);
    setFixedSize(kit::clientSize(form_, kFixedBorderTwips, dpi_));
    build();

    form_.onChange = [this](const Change& c) {
        if (!c.control) return;
        QWidget* w = widgets_.at(c.control);
        switch (c.prop) {
        case Prop::BackColor: applyBackColor(*c.control); break;
        case Prop::Caption:
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(QString::fromStdString(c.control->caption()));
            break;
        case Prop::Visible: w->setVisible(c.control->visible()); break;
        case Prop::Enabled: w->setEnabled(c.control->enabled()); break;
        default: break;
        }
    };
    form_.onValueChange = [this](const Toggle& t) {
        // An exclusive group clears the others itself when one is checked.
        if (t.value() || t.type == Toggle::Type::CheckBox) buttons_.at(&t)->setChecked(t.value());
        if (t.type == Toggle::Type::OptionButton) {
            // Tab stops at a group's selected option button only, so it enters the group there; the arrows
            // move between the buttons.
            buttons_.at(&t)->setFocusPolicy(t.value() ? Qt::StrongFocus : Qt::ClickFocus);
            buttons_.at(&t)->update();
        }
    };
    form_.onShowAbout = [] { showAboutBox(); };
    form_.onClose = [this] { done(closedByOk_ ? QDialog::Accepted : QDialog::Rejected); };
    configLoad(form_);

    for (Toggle* t : form_.group(form_.Option5))
        if (t->value()) buttons_.at(t)->setFocus();
}

void OptionsDialog::build() {
    std::map<const Control*, QButtonGroup*> groups;
    for (Control* c : form_.controls()) {
        QWidget* parent = c->container ? widgets_.at(c->container) : static_cast<QWidget*>(this);
        QWidget* w = create(*c, parent);
        w->setObjectName(QString::fromStdString(c->name()));
        w->setGeometry(kit::rectOf(*c, dpi_));
        w->setFont(fontOf(*c));
        w->setVisible(c->visible());
        w->setEnabled(c->enabled());
        widgets_[c] = w;
        applyBackColor(*c);

        Toggle* t = form_.toggle(c);
        if (t && t->type == Toggle::Type::OptionButton) {
            QButtonGroup*& g = groups[t->container];
            if (!g) g = new QButtonGroup(this);
            g->addButton(buttons_.at(t));
        }
    }
    widgets_.at(&form_.Check1)->setToolTip(QString::fromStdString(form_.check1Tip));
    // "Mine" means the packs in the person's own folder; the tip says where that is on this machine.
    widgets_.at(&form_.Frame7)
        ->setToolTip(QString::fromStdString("Your own questions: the *.csv files in " +
                                            questions::standardPackFolders().back().string()));
    static_cast<QPushButton*>(widgets_.at(&form_.Command1))->setDefault(true);
}

QWidget* OptionsDialog::create(Control& c, QWidget* parent) {
    const QString caption = QString::fromStdString(c.caption());
    if (Toggle* t = form_.toggle(&c)) return createToggle(*t, parent);
    switch (c.kind()) {
    case Kind::Frame: return new kit::FrameBox(caption, parent);
    case Kind::Shape: {
        const int outline = std::max(1, roundPixels(form_.outlineWidthPx * 15.0, dpi_));
        return new kit::ShapeWidget(parent, toQColor(c.backColor()), !isOutline(c), outline);
    }
    case Kind::Button: {
        auto* b = new QPushButton(caption, parent);
        if (&c == &form_.Command1)
            connect(b, &QPushButton::clicked, this, [this] {
                closedByOk_ = true;
                okClick(form_);
            });
        if (&c == &form_.Command2) connect(b, &QPushButton::clicked, this, [this] { cancelClick(form_); });
        if (&c == &form_.Command8) connect(b, &QPushButton::clicked, this, [this] { aboutClick(form_); });
        return b;
    }
    default: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.wordWrap);
        return label;
    }
    }
}

QAbstractButton* OptionsDialog::createToggle(Toggle& t, QWidget* parent) {
    const QString caption = QString::fromStdString(t.caption());
    QAbstractButton* b = nullptr;
    if (t.type == Toggle::Type::CheckBox) {
        b = new WholeAreaButton<QCheckBox>(caption, parent);
    } else if (t.container == &form_.Frame1) {
        auto* push = new GraphicalOptionButton(caption, parent);
        push->setCheckable(true);
        push->setAutoDefault(false);
        b = push;
    } else {
        b = new FocusFramedButton<QRadioButton>(caption, parent);
    }
    if (t.type == Toggle::Type::OptionButton) {
        b->setFocusPolicy(Qt::ClickFocus); // until the load selects it
        b->installEventFilter(this);
        if (caption.isEmpty()) b->setAccessibleName(QString::fromStdString(form_.Frame5.caption() + " " + t.name()));
    }
    b->setChecked(t.value());
    // A click has already changed the button; the core follows and runs the control's Click handler.
    connect(b, &QAbstractButton::clicked, this, [this, &t] { personClick(form_, t); });
    buttons_[&t] = b;
    return b;
}

void OptionsDialog::applyBackColor(const Control& c) {
    QWidget* w = widgets_.at(&c);
    if (c.kind() == Kind::Shape) return; // shapes paint their own colour
    kit::setColors(w, c.backColor(), c.foreColor());
    w->setAutoFillBackground(!c.transparent);
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1
                         : (key == Qt::Key_Up || key == Qt::Key_Left)  ? -1
                                                                       : 0;
        if (step != 0)
            for (auto& [toggle, button] : buttons_)
                if (button == watched) return stepInGroup(*const_cast<Toggle*>(toggle), step);
    }
    return QDialog::eventFilter(watched, event);
}

bool OptionsDialog::stepInGroup(Toggle& from, int step) {
    auto group = form_.group(from);
    int i = 0;
    while (group[i] != &from) ++i;
    Toggle& next = *group[(i + step + 3) % 3];
    buttons_.at(&next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    personClick(form_, next);
    return true;
}

void OptionsDialog::reject() {
    if (form_.closed) QDialog::reject();
    else cancelClick(form_);
}

} // namespace qzr::gui
