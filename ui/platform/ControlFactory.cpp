/*
 * Turns layout rows into widgets. CreateControls walks the rows in order, MakeWidget picks the
 * widget class from the kind and flags, and the shared settings (geometry, font, cursor,
 * background) follow. Each widget is then registered as a Control and given its colour and caption
 * through ControlOps. Finally, Route connects its signals to registry.fire. A row naming a parent
 * needs that parent registered by an earlier row, or the registry throws std::out_of_range.
 */
#include "ui/platform/ControlFactory.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "ui/platform/BitButton.h"
#include "ui/platform/ClickEdit.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/PictureBox.h"
#include "ui/platform/ShapeWidget.h"
#include "ui/platform/StatusPanels.h"
#include "ui/platform/TextLabel.h"

namespace {

constexpr int kFirstStatusPanelWidth = 550;  // the notice panel; the credit fills the rest
constexpr int kTabWidth = 90;

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A flat box loses its frame and paints its base in the window colour, so it blends into the face
// behind it. The horizontal bar is always off because lines wrap at the widget width.
QWidget* MakeTextBox(QWidget* parent, unsigned flags) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(flags & kReadOnly);
    memo->setVerticalScrollBarPolicy((flags & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (flags & kFlat) {
        memo->setFrameShape(QFrame::NoFrame);
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        memo->setPalette(palette);
    }
    return memo;
}

QWidget* MakeWidget(const ControlSpec& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::StaticText: {
            // Only kFixedSize stops a label from resizing to its caption.
            const bool fixed = (row.flags & kFixedSize) != 0;
            auto* label = new TextLabel(parent, fixed);
            if (row.flags & kCentred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            return label;
        }
        case ControlKind::Picture: {
            // Stretch wins when both flags are set; with neither flag the picture keeps its
            // natural size.
            const auto fit = (row.flags & kStretched)  ? PictureBox::Fit::Stretch
                             : (row.flags & kAutoSize) ? PictureBox::Fit::AutoSize
                                                       : PictureBox::Fit::Natural;
            return new PictureBox(parent, fit);
        }
        case ControlKind::Memo:
            return MakeTextBox(parent, row.flags);
        case ControlKind::Edit: {
            auto* edit = new ClickEdit(parent);
            edit->setFixedHeight(row.place.height);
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
            // On the tab bar alone: a style sheet on the page control would
            // reach the sheets and give their texts the application's font
            // instead of the window's.
            pages->tabBar()->setStyleSheet(
                QStringLiteral("QTabBar::tab { width: %1px; padding: 2px 0px; }").arg(kTabWidth));
            return pages;
        }
        case ControlKind::TabSheet: {
            // A tab sheet's row must name a page control as its parent. The sheet is created
            // without a parent and addTab moves it into the tab widget, with an empty title that
            // ApplyCaption fills in later.
            auto* pages = qobject_cast<QTabWidget*>(parent);
            auto* sheet = new QWidget;
            sheet->setAutoFillBackground(false);
            pages->addTab(sheet, QString());
            return sheet;
        }
        case ControlKind::StatusBar:
            return new StatusPanels(parent, kFirstStatusPanelWidth);
        case ControlKind::Shape:
            // A shape with no colour in its row is filled black.
            return new ShapeWidget(parent, ToQColor(row.color.value_or(Colors::kBlack)));
        case ControlKind::Form:
            break;
    }
    // A Form row gets a plain widget.
    return new QWidget(parent);
}

// Connects the widget's signals to registry.fire for the matching events. The slots capture the
// Control by reference, which stays valid because the registry's deque never moves its elements. A
// BitButton is caught by the QPushButton branch; memos, group boxes, pages, shapes and status bars
// get no connections.
void Route(Control& control, ControlRegistry& registry) {
    // Each fire(event) gives a slot with no arguments, so signal arguments such as textChanged's
    // text are dropped.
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
        QObject::connect(edit, &QLineEdit::textChanged, fire(ControlEvent::Change));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QObject::connect(button, &QPushButton::clicked, fire(ControlEvent::Click));
    }
}

}  // namespace

void CreateControls(QWidget* window, const std::vector<ControlSpec>& layout,
                    ControlRegistry& registry) {
    for (const ControlSpec& row : layout) {
        // An empty parent places the control on the window itself.
        QWidget* parent = row.parent.empty() ? window : registry.get(row.parent).widget;
        QWidget* widget = MakeWidget(row, parent);
        widget->setObjectName(QString::fromStdString(row.name));
        // A tab sheet's geometry comes from its tab widget, so its place is skipped.
        if (row.kind != ControlKind::TabSheet) {
            const Place& p = row.place;
            widget->setGeometry(p.x, p.y, p.width, p.height);
        }
        // With Face::Inherit the widget keeps the font it inherits from its parent.
        if (row.font.face != Face::Inherit) widget->setFont(MakeFont(row.font));
        if (row.flags & kHandCursor) widget->setCursor(Qt::PointingHandCursor);
        // The Window colour is only painted behind the widget once autoFillBackground is on.
        if (row.background) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, ToQColor(*row.background));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
        // The caption is left empty here; ApplyCaption below stores it and sets the widget text at
        // the same time.
        Control& control = registry.add(Control{.name = row.name,
                                                .kind = row.kind,
                                                .widget = widget,
                                                .tag = row.tag,
                                                .hint = row.hint,
                                                .showHint = row.showHint});
        // A shape's colour is its fill and ShapeWidget already has it, so only the record is set.
        // The other kinds get the colour as their text colour through the palette.
        if (row.kind == ControlKind::Shape)
            control.color = row.color;
        else
            ApplyColor(control, row.color);
        ApplyCaption(control, row.caption);
        if (row.flags & kHidden) widget->hide();
        Route(control, registry);
    }
}
