/*
 * Builds a window's controls from a layout list, one spec at a time and in list order. Each
 * widget's parent is the window when the spec names none, otherwise the widget of a control
 * already in the registry; this loop fills the registry, so a parent must come before its
 * children. For each spec the code makes a widget of the right kind, then sets its geometry, font,
 * cursor and background. It then registers a Control, applies its colour and caption, and hides it
 * if flagged. Last, it routes the widget's signals to registry events.
 */
#include "ui/ControlFactory.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "ui/BitButton.h"
#include "ui/ClickEdit.h"
#include "ui/ControlOps.h"
#include "ui/PictureBox.h"
#include "ui/ShapeWidget.h"
#include "ui/StatusPanels.h"
#include "ui/TextLabel.h"

namespace {

constexpr int kFirstStatusPanelWidth = 550;  // the notice panel; the credit fills the rest
constexpr int kTabWidth = 90;

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// kReadOnly and kVScroll map directly onto the editor. Lines always wrap at the widget's width, so
// the horizontal bar is never shown.
QWidget* MakeTextBox(QWidget* parent, unsigned flags) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(flags & kReadOnly);
    memo->setVerticalScrollBarPolicy((flags & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A flat box has no frame, and its text area takes the window colour so it blends into the
    // surface behind it.
    if (flags & kFlat) {
        memo->setFrameShape(QFrame::NoFrame);
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        memo->setPalette(palette);
    }
    return memo;
}

// Form, and any kind with no case of its own, becomes a plain QWidget.
QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::Label:
        case ControlKind::StaticText: {
            const bool fixed = (spec.flags & kFixedSize) != 0;
            auto* label = new TextLabel(parent, fixed);
            if (spec.flags & kCentred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            return label;
        }
        case ControlKind::Picture: {
            // When both kStretched and kAutoSize are set, Stretch wins.
            const auto fit = (spec.flags & kStretched)  ? PictureBox::Fit::Stretch
                             : (spec.flags & kAutoSize) ? PictureBox::Fit::AutoSize
                                                        : PictureBox::Fit::Natural;
            return new PictureBox(parent, fit);
        }
        case ControlKind::Memo:
            return MakeTextBox(parent, spec.flags);
        case ControlKind::Edit: {
            auto* edit = new ClickEdit(parent);
            // The edit's height is fixed to the spec's height, so layout or style cannot grow it.
            edit->setFixedHeight(spec.place.height);
            return edit;
        }
        case ControlKind::Button:
            return new QPushButton(parent);
        case ControlKind::BitButton:
            return new BitButton(parent);
        case ControlKind::GroupBox:
            return new QGroupBox(parent);
        case ControlKind::PageControl: {
            auto* pages = new QTabWidget(parent);
            // Every tab is kTabWidth − 2 = 88 pixels wide with no horizontal padding.
            pages->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; padding: 2px 0px; }")
                                     .arg(kTabWidth - 2));
            return pages;
        }
        case ControlKind::TabSheet: {
            // The spec's parent must be a page control (a QTabWidget). addTab reparents the sheet
            // into it and sizes it, and the title starts empty.
            auto* pages = qobject_cast<QTabWidget*>(parent);
            auto* sheet = new QWidget;
            sheet->setAutoFillBackground(false);
            pages->addTab(sheet, QString());
            return sheet;
        }
        case ControlKind::StatusBar:
            return new StatusPanels(parent, kFirstStatusPanelWidth);
        case ControlKind::Shape:
            // A shape with no colour in its spec is drawn black.
            return new ShapeWidget(parent, ToQColor(spec.color.value_or(Colors::kBlack)));
        case ControlKind::Form:
            break;
    }
    return new QWidget(parent);
}

// Each lambda keeps references to the registry and the Control. Both must therefore stay at the
// same address for as long as the widget can emit. A widget of any other type gets no events.
void Route(Control& control, ControlRegistry& registry) {
    auto fire = [&registry, &control](ControlEvent event) {
        return [&registry, &control, event] { registry.fire(control, event); };
    };
    QWidget* w = control.widget;
    if (auto* label = qobject_cast<TextLabel*>(w)) {
        QObject::connect(label, &TextLabel::clicked, fire(ControlEvent::Click));
        QObject::connect(label, &TextLabel::mouseMoved, fire(ControlEvent::MouseMove));
        QObject::connect(label, &TextLabel::mouseLeft, fire(ControlEvent::MouseLeave));
    } else if (auto* picture = qobject_cast<PictureBox*>(w)) {
        QObject::connect(picture, &PictureBox::clicked, fire(ControlEvent::Click));
    } else if (auto* edit = qobject_cast<ClickEdit*>(w)) {
        QObject::connect(edit, &ClickEdit::clicked, fire(ControlEvent::Click));
        // textChanged is emitted for text set by code as well as by typing, so both fire Change.
        QObject::connect(edit, &QLineEdit::textChanged, fire(ControlEvent::Change));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QObject::connect(button, &QPushButton::clicked, fire(ControlEvent::Click));
    }
}

}  // namespace

void CreateControls(QWidget* window, const std::vector<ControlSpec>& layout,
                    ControlRegistry& registry) {
    for (const ControlSpec& spec : layout) {
        QWidget* parent = spec.parent.empty() ? window : registry.get(spec.parent).widget;
        QWidget* widget = MakeWidget(spec, parent);
        widget->setObjectName(QString::fromStdString(spec.name));
        // A tab sheet's geometry is left alone because its tab widget lays it out.
        if (spec.kind != ControlKind::TabSheet) {
            const Place& p = spec.place;
            widget->setGeometry(p.x, p.y, p.width, p.height);
        }
        if (spec.font.face != Face::Inherit) widget->setFont(MakeFont(spec.font));
        if (spec.flags & kHandCursor) widget->setCursor(Qt::PointingHandCursor);
        if (spec.background) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, ToQColor(*spec.background));
            widget->setPalette(palette);
            // Without auto-fill the Window colour set above would not be painted.
            widget->setAutoFillBackground(true);
        }
        Control& control = registry.add(Control{.name = spec.name,
                                                .kind = spec.kind,
                                                .widget = widget,
                                                .tag = spec.tag,
                                                .hint = spec.hint,
                                                .showHint = spec.showHint});
        // A shape already got its colour when MakeWidget built it, so the colour is only recorded
        // here.
        if (spec.kind == ControlKind::Shape)
            control.color = spec.color;
        else
            ApplyColor(control, spec.color);
        ApplyCaption(control, spec.caption);
        if (spec.flags & kHidden) widget->hide();
        // Signals are connected last, so text set during set-up above cannot fire Change.
        Route(control, registry);
    }
}
