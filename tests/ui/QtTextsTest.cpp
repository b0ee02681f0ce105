// Qt's own texts, which the program does not write itself, in Chinese like
// the rest of the interface: a file dialog, a text field's context menu and
// a message box's buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <memory>

#include "tests/support/TemporaryDirectory.h"
#include "tests/ui/HandlerWorld.h"

namespace {

// Runs of Latin letters, once a shortcut (after a tab) and an accelerator
// ("(&U)", "&Open") are taken away: what a player would read as English.
QStringList englishWords(QString text) {
    text = text.section('\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove('&');
    QStringList words;
    QRegularExpressionMatchIterator found =
        QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).globalMatch(text);
    while (found.hasNext()) words << found.next().captured();
    return words;
}

// Every text a user can read in a window: labels, buttons and their tips,
// drop-down entries, column titles; not the folders' names.
QStringList readableTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (header->model() == nullptr) continue;
        for (int s = 0; s < header->count(); ++s)
            texts << header->model()->headerData(s, header->orientation()).toString();
    }
    texts.removeAll(QString());
    // The folders the dialog shows are the file system's names, not Qt's.
    texts.removeIf([](const QString& text) { return text.startsWith('/'); });
    return texts;
}

class QtTextsTest : public HandlerTest {};

TEST_F(QtTextsTest, AFileDialogATextFieldsMenuAndABoxsButtonsHaveNoEnglish) {
    start();
    TemporaryDirectory folder;
    QFileDialog dialog(nullptr, QStringLiteral("导出配装列表"),
                       QString::fromStdString(folder.path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    QLineEdit field(QStringLiteral("配装"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QMessageBox box(QMessageBox::Question, QStringLiteral("分析"), QStringLiteral("保存？"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);

    const struct {
        const char* name;
        QStringList texts;
    } windows[] = {
        {"file dialog", readableTexts(dialog)},
        {"message box", readableTexts(box)},
        {"text field's menu",
         [&] {
             QStringList texts;
             for (const QAction* action : menu->actions())
                 if (!action->isSeparator()) texts << action->text();
             return texts;
         }()},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_GE(w.texts.size(), 3) << "nothing to read";
        for (const QString& text : w.texts)
            EXPECT_TRUE(englishWords(text).isEmpty()) << text.toStdString();
    }
}

}  // namespace
