/*
 * Serializes the state of a headless run into one JSON object through a single JsonWriter. UiDump
 * walks both windows' control lists, then the global model state, the messages, page and file
 * records kept by the driver's platform, the clipboard, the undo history and any open companion
 * windows. The Write helpers emit one value each where the writer already stands after a key or
 * inside an array. WriteGeometry, WriteWindowGeometry and WriteUndoStack write their own keys, so
 * they must be called inside an open object. Optional sections are added only when they have
 * content, keeping dumps without them unchanged.
 */
#include "tools/UiDump.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>
#include <QWidget>
#include <cstdio>

#include "model/CommonItem.h"
#include "model/RecordFields.h"
#include "model/report/JsonWriter.h"
#include "model/report/RecordText.h"
#include "ui/analysis/WindowContents.h"
#include "ui/driver/HeadlessDriver.h"
#include "ui/platform/ControlKindName.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/HintFilter.h"
#include "ui/windows/Unit1.h"

namespace {

// Eight bytes hold '#', six hex digits and the terminating null; each channel prints as two
// lowercase digits, so r=255, g=128, b=0 gives "#ff8000".
std::string Hex(Rgb c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

void WriteGeometry(JsonWriter& json, const QRect& g) {
    json.key("geometry");
    json.beginObject();
    json.key("x");
    json.integer(g.x());
    json.key("y");
    json.integer(g.y());
    json.key("width");
    json.integer(g.width());
    json.key("height");
    json.integer(g.height());
    json.endObject();
}

void WriteControl(JsonWriter& json, const Control& c) {
    json.beginObject();
    json.key("kind");
    json.text(KindName(c.kind));
    // Edits and memos report their content under "text", all other kinds under "caption";
    // CaptionOf supplies the value either way.
    const bool holdsText = c.kind == ControlKind::Edit || c.kind == ControlKind::Memo;
    json.key(holdsText ? "text" : "caption");
    json.text(CaptionOf(c));
    json.key("hint");
    json.text(c.hint);
    json.key("showHint");
    json.boolean(ShowsHint(c));
    json.key("visible");
    // A tab sheet counts as shown whichever tab is in front.
    json.boolean(c.kind == ControlKind::TabSheet || !c.widget->isHidden());
    json.key("enabled");
    json.boolean(c.widget->isEnabled());
    json.key("color");
    json.text(Hex(ColorOf(c)));
    WriteGeometry(json, c.widget->geometry());
    json.key("picture");
    // An empty picture name is written as JSON null rather than an empty string.
    if (c.picture.empty())
        json.null();
    else
        json.text(c.picture);
    json.endObject();
}

void WriteTexts(JsonWriter& json, const std::vector<std::string>& texts) {
    json.beginArray();
    for (const std::string& text : texts) json.text(text);
    json.endArray();
}

void WriteTable(JsonWriter& json, const TableContents& table) {
    json.beginObject();
    json.key("header");
    WriteTexts(json, table.header);
    json.key("cells");
    json.beginArray();
    for (const std::vector<std::string>& row : table.cells) WriteTexts(json, row);
    json.endArray();
    json.endObject();
}

void WritePlot(JsonWriter& json, const PlotContents& plot) {
    json.beginObject();
    json.key("title");
    json.text(plot.title);
    json.key("series");
    json.beginArray();
    for (const SeriesContents& series : plot.series) {
        json.beginObject();
        json.key("name");
        json.text(series.name);
        json.key("points");
        json.beginArray();
        // Each point is a two-element array [x, y], written with 17 as the precision argument.
        for (const auto& [x, y] : series.points) {
            json.beginArray();
            json.real(x, 17);
            json.real(y, 17);
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// Adds its keys to the enclosing object instead of opening one: the geometry, then the minimum
// sizes.
void WriteWindowGeometry(JsonWriter& json, const WindowGeometry& at) {
    WriteGeometry(json, QRect(at.x, at.y, at.width, at.height));
    json.key("minimumWidth");
    json.integer(at.minimumWidth);
    json.key("minimumHeight");
    json.integer(at.minimumHeight);
}

// A companion window: its title, where it is and how small it may be, and,
// per tab, the inputs, tables and plots on it.
void WriteCompanion(JsonWriter& json, const WindowContents& window) {
    json.beginObject();
    json.key("title");
    json.text(window.title);
    WriteWindowGeometry(json, window.geometry);
    json.key("tabs");
    json.beginArray();
    for (const TabContents& tab : window.tabs) {
        json.beginObject();
        json.key("title");
        json.text(tab.title);
        json.key("inFront");
        json.boolean(tab.inFront);
        json.key("texts");
        WriteTexts(json, tab.texts);
        // Only on tabs with inputs, so that the others dump as they did.
        if (!tab.fields.empty()) {
            json.key("fields");
            json.beginArray();
            for (const FieldContents& field : tab.fields) {
                json.beginObject();
                json.key("label");
                json.text(field.label);
                json.key("value");
                json.text(field.value);
                json.endObject();
            }
            json.endArray();
        }
        json.key("tables");
        json.beginArray();
        for (const TableContents& table : tab.tables) WriteTable(json, table);
        json.endArray();
        json.key("plots");
        json.beginArray();
        for (const PlotContents& plot : tab.plots) WritePlot(json, plot);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The steps' texts and how many of them are done.
void WriteUndoStack(JsonWriter& json, const QUndoStack& stack) {
    json.key("undoStack");
    json.beginObject();
    json.key("index");
    // QUndoStack's index counts the steps currently done; three steps with two undone give index
    // 1.
    json.integer(stack.index());
    json.key("steps");
    std::vector<std::string> steps;
    for (int i = 0; i < stack.count(); ++i) steps.push_back(ToStd(stack.text(i)));
    WriteTexts(json, steps);
    json.endObject();
}

}  // namespace

std::string UiDump(HeadlessDriver& driver) {
    JsonWriter json;
    json.beginObject();
    json.key("controls");
    json.beginObject();
    for (const Control& c : driver.form1().controls().all()) {
        json.key(c.name);
        WriteControl(json, c);
    }
    for (const Control& c : driver.form2().controls().all()) {
        // Form2's controls get kForm2Prefix so their keys do not meet Form1's names, except the
        // form itself, which keeps its plain name.
        json.key(c.kind == ControlKind::Form ? c.name : kForm2Prefix + c.name);
        WriteControl(json, c);
    }
    json.endObject();
    json.key("statusPanels");
    // Status panel 0, then panel 1.
    WriteTexts(json, {driver.form1().statusText(0), driver.form1().statusText(1)});

    WriteHeroAndItems(json, CurrentHero, "CurrentHero", ItemTotals, "ItemTotals");
    json.key("Inventory");
    json.beginArray();
    for (std::int32_t sn : Inventory) json.integer(sn);
    json.endArray();
    json.key("CurrentPub");
    json.integer(CurrentPub);
    json.key("CurrentShop");
    json.integer(CurrentShop);

    json.key("messages");
    json.beginArray();
    for (const auto& m : driver.platform().messages()) {
        json.beginObject();
        json.key("kind");
        json.text(m.kind);
        json.key("text");
        json.text(m.text);
        json.key("title");
        json.text(m.title);
        json.endObject();
    }
    json.endArray();
    json.key("terminateRequested");
    json.boolean(driver.platform().terminateRequested());
    json.key("openedUrls");
    WriteTexts(json, driver.platform().openedUrls());
    json.key("filesWritten");
    WriteTexts(json, driver.filesWritten());
    json.key("clipboard");
    // The text is read from the application clipboard at the moment of the dump.
    json.text(ToStd(QGuiApplication::clipboard()->text()));
    WriteUndoStack(json, driver.buildTools().history().stack());
    // Present only while a companion window is open, so that a dump of the
    // main window alone stays as it always was.
    if (const std::vector<QWidget*> open = driver.openCompanionWindows(); !open.empty()) {
        json.key("companionWindows");
        json.beginArray();
        for (const QWidget* window : open) WriteCompanion(json, ReadWindowContents(*window));
        json.endArray();
    }
    json.endObject();
    return json.result();
}
