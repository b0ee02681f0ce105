#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "model/files/SavedBuildsFile.h"
#include "ui/analysis/AnalysisPage.h"

class BuildTools;
class QLineEdit;
class QTableWidget;

// 配装: the user's saved builds. Save the build shown under a name, load one
// into the main window (through its handlers, one step of the history),
// rename, delete (and bring back), pin one for the comparison, export the list to a file and
// import one. The list lives in a JSON file (model/builds/SavedBuildsFile.h),
// shared with any other copy of the program: every change is made to the
// file as it is then, so the page shows what the others saved too. A change
// that could not be written stays on the page and goes into the file with
// the next change that can. In the list, Enter
// loads the row, F2 renames it in place, Delete removes it and Ctrl+Z
// brings back what Delete removed.
class SavedBuildsPage : public AnalysisPage {
public:
    SavedBuildsPage(BuildTools& tools, QString filePath, QWidget* parent = nullptr);

    QString title() const override;
    // The list does not depend on the build shown.
    void showBuild(const Build&) override {}

    const std::vector<SavedBuild>& builds() const { return m_builds; }
    QLineEdit& nameInput() { return *m_name; }
    // Selects a row of the list, as a click on it does (-1: none).
    void select(int row);

    // What the buttons do; the row is the selected one.
    void saveCurrent();
    void loadSelected();
    void renameSelected();
    void deleteSelected();
    // The last build deleted goes back where it was.
    void undoDelete();
    void pinSelected();
    void exportTo(const QString& path);
    void importFrom(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButtons();
    void rename(int row, const QString& name);
    // What a key pressed in the list does, if anything.
    std::function<void()> listKeyAction(QKeyCombination key);
    void showList();
    // Makes the change to the file's list and shows the result.
    void change(SavedBuildsFile::Change edit);
    int selectedRow() const;

    BuildTools& m_tools;
    QString m_filePath;  // empty: an unreadable file stayed in place, write nothing
    std::vector<SavedBuild> m_builds;
    std::vector<std::pair<int, SavedBuild>> m_deleted;  // row and build, the latest last
    std::vector<SavedBuildsFile::Change> m_unwritten;   // in order, made on m_builds only
    QTableWidget* m_list;
    QLineEdit* m_name;
};
