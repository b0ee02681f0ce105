/*
 * Holds the saved builds in m_builds and shows them in a four-column table; every edit goes
 * through change as a function on a list of builds. With a file path, change queues the edit, runs
 * the whole queue in order on the list the file gives and shows the result. When that write fails,
 * or there is no path, the edit is made on m_builds alone, and after a failure it stays queued for
 * the next change. showList refills the table with its signals blocked and keeps the current row
 * where it can. Keys typed in the list reach listKeyAction through eventFilter, ahead of the
 * window's shortcuts.
 */
#include "ui/analysis/SavedBuildsPage.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "model/session/ShownSession.h"
#include "model/HeroRecords.h"
#include "model/OpenedRecords.h"
#include "model/files/SavedBuildsList.h"
#include "ui/builds/BuildMessages.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/PlatformService.h"
#include "ui/platform/ShownText.h"

namespace {

const char* const kJsonFilter = "配装列表 (*.json)";
// kColumns is the column count the table is made with, so a new column goes before it.
enum Column { kName, kHero, kLevel, kItems, kColumns };

// A hero number missing from the game records is shown by its number instead of a name.
std::string heroName(std::int32_t sn) {
    const HeroRecords::Entry* entry = OpenedGameRecords().heroes().find(sn);
    return entry != nullptr ? entry->hero.HeroName : "编号 " + std::to_string(sn);
}

// A slot holding 0 is empty: for slots 5, 0, 7, 0, 0, 0 the count is 2.
int itemCount(const Build& build) {
    return static_cast<int>(std::count_if(build.slots.begin(), build.slots.end(),
                                          [](std::int32_t sn) { return sn != 0; }));
}

}  // namespace

SavedBuildsPage::SavedBuildsPage(BuildTools& tools, QString filePath, QWidget* parent)
    : AnalysisPage(parent),
      m_tools(tools),
      m_filePath(std::move(filePath)),
      m_list(new QTableWidget(0, kColumns, this)),
      m_name(new QLineEdit(this)) {
    m_list->setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("英雄"),
                                       QStringLiteral("等级"), QStringLiteral("物品")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    // Selecting a row copies its name into the name field, ready for a rename or for saving under
    // that name.
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_builds.size()))
            m_name->setText(ToQString(m_builds[static_cast<std::size_t>(row)].name));
    });
    // A double click or Enter loads the row; F2 renames it in place,
    // Delete removes it (keyFilter).
    connect(m_list, &QTableWidget::cellActivated, this, [this] { loadSelected(); });
    // Only edits of the name column rename; the table's own writes in showList come with signals
    // blocked.
    connect(m_list, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kName) rename(item->row(), item->text());
    });
    // The filter lets the list's keys act before the window's shortcuts do.
    m_list->installEventFilter(this);
    m_name->setPlaceholderText(QStringLiteral("配装名称（保存或重命名时使用）"));
    addButtons();

    SavedBuildsFile::Loaded loaded = SavedBuildsFile::Load(m_filePath);
    m_builds = std::move(loaded.builds);
    // A problem with the file is reported, together with keptAside, where the unreadable file was
    // moved.
    if (!loaded.problem.empty()) {
        Platform().showMessage(
            BuildMessages::UnreadableList(loaded.problem, ToStd(loaded.keptAside)));
        // A file that could not be moved aside must not be written over.
        if (loaded.keptAside.isEmpty()) m_filePath.clear();
    }
    showList();
}

// The list and the name field span all four columns; the buttons follow four to a row from grid
// row 2, so the seven buttons fill row 2 and three cells of row 3.
void SavedBuildsPage::addButtons() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 1, 4);
    layout->addWidget(m_name, 1, 0, 1, 4);
    const struct {
        const char* text;
        std::function<void()> action;
    } buttons[] = {
        {"保存当前配装", [this] { saveCurrent(); }},
        {"载入", [this] { loadSelected(); }},
        {"重命名", [this] { renameSelected(); }},
        {"删除", [this] { deleteSelected(); }},
        {"固定对比", [this] { pinSelected(); }},
        {"导出列表…",
         [this] {
             const std::string path = Platform().askFileName(PlatformService::FileDialog::Save,
                                                             "导出配装列表", kJsonFilter);
             if (!path.empty()) exportTo(ToQString(path));
         }},
        {"导入列表…",
         [this] {
             const std::string path = Platform().askFileName(PlatformService::FileDialog::Open,
                                                             "导入配装列表", kJsonFilter);
             if (!path.empty()) importFrom(ToQString(path));
         }},
    };
    int place = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        connect(button, &QPushButton::clicked, this, b.action);
        // The fifth button, with place 4, lands in row 3, column 0.
        layout->addWidget(button, 2 + place / 4, place % 4);
        ++place;
    }
}

QString SavedBuildsPage::title() const {
    return QStringLiteral("配装");
}

void SavedBuildsPage::select(int row) {
    m_list->setCurrentCell(row, kName);
}

int SavedBuildsPage::selectedRow() const {
    const int row = m_list->currentRow();
    // Any row outside the list, including -1 for none, reads as -1.
    return row >= 0 && row < static_cast<int>(m_builds.size()) ? row : -1;
}

void SavedBuildsPage::showList() {
    // The current row is kept before the rows are rebuilt.
    const int row = m_list->currentRow();
    m_list->blockSignals(true);  // the names set here are no renames
    m_list->setRowCount(static_cast<int>(m_builds.size()));
    for (int r = 0; r < m_list->rowCount(); ++r) {
        const SavedBuild& saved = m_builds[static_cast<std::size_t>(r)];
        m_list->setItem(r, kName, new QTableWidgetItem(ToQString(saved.name)));
        m_list->setItem(r, kHero, new QTableWidgetItem(ShownText(heroName(saved.build.heroSN))));
        m_list->setItem(r, kLevel, new QTableWidgetItem(QString::number(saved.build.level)));
        m_list->setItem(r, kItems,
                        new QTableWidgetItem(QStringLiteral("%1 件").arg(itemCount(saved.build))));
    }
    m_list->blockSignals(false);
    // The old row is clamped to the new last one: after deleting row 4 of 5 rows, the selection
    // goes to row 3, and an emptied list selects -1.
    select(std::min(row, m_list->rowCount() - 1));
}

void SavedBuildsPage::change(SavedBuildsFile::Change edit) {
    // With no file path, the edit is made on m_builds only and never queued, so nothing is
    // written.
    if (!m_filePath.isEmpty()) {
        // The new edit joins those the file has not yet taken; Update hands the file's list to the
        // lambda, which reruns every queued edit in order, and its result replaces m_builds.
        m_unwritten.push_back(edit);
        try {
            m_builds = SavedBuildsFile::Update(m_filePath, [this](std::vector<SavedBuild>& builds) {
                for (const SavedBuildsFile::Change& unwritten : m_unwritten) unwritten(builds);
            });
            m_unwritten.clear();
            showList();
            return;
        } catch (const std::runtime_error& failed) {
            Platform().showMessage(BuildMessages::UnwritableList(failed.what()));
        }
    }
    edit(m_builds);
    showList();
}

void SavedBuildsPage::saveCurrent() {
    std::string typed = ToStd(m_name->text().trimmed());
    // The field shows the selected build's name for renaming; saving that
    // unchanged adds a build, as it always has, instead of replacing it.
    if (const int row = selectedRow();
        row >= 0 && m_builds[static_cast<std::size_t>(row)].name == typed)
        typed.clear();
    const Build build = ShownSession().build();
    // Without a typed name, the first free one of the list the change meets.
    const auto name = std::make_shared<std::string>(typed);
    change([typed, build, name](std::vector<SavedBuild>& builds) {
        *name = typed.empty() ? SavedBuildsList::UnusedName(builds) : typed;
        SavedBuildsList::Save(builds, {*name, build});
    });
    const auto saved = std::find_if(m_builds.begin(), m_builds.end(),
                                    [&](const SavedBuild& kept) { return kept.name == *name; });
    select(static_cast<int>(saved - m_builds.begin()));
}

void SavedBuildsPage::loadSelected() {
    const int row = selectedRow();
    if (row < 0) return;
    const SavedBuild& saved = m_builds[static_cast<std::size_t>(row)];
    // The build goes through the tools with a step text and a label that both name the saved
    // build.
    m_tools.applyBuild(saved.build, "载入配装 " + saved.name, "配装“" + saved.name + "”");
}

void SavedBuildsPage::renameSelected() {
    rename(selectedRow(), m_name->text());
}

void SavedBuildsPage::rename(int row, const QString& name) {
    const QString typed = name.trimmed();
    // An out-of-range row or an empty name changes nothing.
    if (row < 0 || row >= static_cast<int>(m_builds.size()) || typed.isEmpty()) {
        showList();  // an empty name typed in place shows the old one again
        return;
    }
    // The edit carries a copy of the shown entry and the new name, not the row, so that the same
    // change can run on the file's list as well as on m_builds.
    change([shown = m_builds[static_cast<std::size_t>(row)], name = ToStd(typed)](
               std::vector<SavedBuild>& builds) { SavedBuildsList::Rename(builds, shown, name); });
}

void SavedBuildsPage::deleteSelected() {
    const int row = selectedRow();
    if (row < 0) return;
    // The row and the entry are kept for undoDelete, the latest last, before the change removes
    // the entry.
    m_deleted.push_back({row, m_builds[static_cast<std::size_t>(row)]});
    change([shown = m_builds[static_cast<std::size_t>(row)]](std::vector<SavedBuild>& builds) {
        SavedBuildsList::Remove(builds, shown);
    });
}

void SavedBuildsPage::undoDelete() {
    if (m_deleted.empty()) return;
    auto [row, saved] = std::move(m_deleted.back());
    m_deleted.pop_back();
    // Restore puts the entry back at its old row in whatever list the change runs on.
    change([row, saved](std::vector<SavedBuild>& builds) {
        SavedBuildsList::Restore(builds, static_cast<std::size_t>(row), saved);
    });
    // Selects the restored row, clamped to the list's last one.
    select(std::min(row, static_cast<int>(m_builds.size()) - 1));
}

// Each key acts only when it has something to act on: F2 and Delete need a selected row, and
// Ctrl+Z needs a deletion to undo. Otherwise the empty function lets the key pass on.
std::function<void()> SavedBuildsPage::listKeyAction(QKeyCombination key) {
    if (key == QKeyCombination(Qt::Key_F2) && selectedRow() >= 0)
        return [this] { m_list->editItem(m_list->item(selectedRow(), kName)); };
    if (key == QKeyCombination(Qt::Key_Delete) && selectedRow() >= 0)
        return [this] { deleteSelected(); };
    if (key == QKeyCombination(Qt::CTRL, Qt::Key_Z) && !m_deleted.empty())
        return [this] { undoDelete(); };
    return {};
}

bool SavedBuildsPage::eventFilter(QObject* watched, QEvent* event) {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    // Only the list's own keys: not those of a name being edited in it.
    if (watched != m_list || !m_list->hasFocus() ||
        (!shortcut && event->type() != QEvent::KeyPress))
        return AnalysisPage::eventFilter(watched, event);
    const std::function<void()> action =
        listKeyAction(static_cast<QKeyEvent*>(event)->keyCombination());
    if (!action) return AnalysisPage::eventFilter(watched, event);
    // The list's keys win over the window's shortcuts (F2 closes the window,
    // Ctrl+Z undoes a change of the build): accepted here, the key comes to
    // the list as a key press.
    if (shortcut)
        event->accept();
    else
        action();
    return true;
}

void SavedBuildsPage::pinSelected() {
    const int row = selectedRow();
    if (row >= 0) m_tools.pin(m_builds[static_cast<std::size_t>(row)].build);
}

void SavedBuildsPage::exportTo(const QString& path) {
    try {
        // Writes m_builds as shown, including edits that have not yet reached the file.
        SavedBuildsFile::Write(path, m_builds);
    } catch (const std::runtime_error& failed) {
        Platform().showMessage(BuildMessages::UnwritableList(failed.what()));
    }
}

void SavedBuildsPage::importFrom(const QString& path) {
    std::vector<SavedBuild> imported;
    try {
        imported = SavedBuildsFile::Read(path);
    } catch (const std::runtime_error& failed) {
        Platform().showMessage(BuildMessages::UnreadableImport(failed.what()));
        return;
    }
    // The read builds join the list through change, so they reach the file like any other edit.
    change([imported = std::move(imported)](std::vector<SavedBuild>& builds) {
        SavedBuildsList::Import(builds, imported);
    });
}
