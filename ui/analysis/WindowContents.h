#pragma once

#include <string>
#include <utility>
#include <vector>

class QWidget;

// What a companion window shows, read back from its widgets as a user would
// read it: each tab's texts (its labels), labelled inputs (the label's text
// and what the input shows), tables (header and cell texts, in the order the
// view shows them, filtered and sorted; a tick box's cell begins "[x] " or
// "[ ] "; a tree's rows after their group's, indented) and plots (each
// series as its points).
struct TableContents {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> cells;
};

struct SeriesContents {
    std::string name;
    std::vector<std::pair<double, double>> points;
};

struct PlotContents {
    std::string title;
    std::vector<SeriesContents> series;
};

struct FieldContents {
    std::string label;
    std::string value;
};

struct TabContents {
    std::string title;
    bool inFront = false;
    std::vector<std::string> texts;
    std::vector<FieldContents> fields;  // inputs a label names, shown ones only
    std::vector<TableContents> tables;
    std::vector<PlotContents> plots;
};

// Where a window is and how small it can be made, in pixels; the position
// is the window's own (without the frame a window manager adds).
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;
};

struct WindowContents {
    std::string title;
    WindowGeometry geometry;
    std::vector<TabContents> tabs;
};

// Reads every tab of the window's first tab widget.
WindowContents ReadWindowContents(const QWidget& window);
