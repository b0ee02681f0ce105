/*
 * Stands in for the main window's controls in tests: each setter stores its value in a map keyed
 * by control name, and tests read the maps back afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform/ControlSurface.h"

// A main window made of maps: what the model wrote into each control, for
// the tests to read back.
class RecordingSurface : public ControlSurface {
public:
    // A later write to the same control replaces the earlier one, so only the last value set is
    // kept.
    void setCaption(std::string_view control, const std::string& text) override {
        captions[std::string(control)] = text;
    }
    // A control never captioned reads as an empty string, the same as one captioned with empty
    // text.
    std::string caption(std::string_view control) const override {
        const auto it = captions.find(std::string(control));
        return it == captions.end() ? std::string() : it->second;
    }
    void setHint(std::string_view control, const std::string& text) override {
        hints[std::string(control)] = text;
    }
    void setShowHint(std::string_view control, bool on) override {
        showHints[std::string(control)] = on;
    }
    void setFontColor(std::string_view control, Rgb color) override {
        colors[std::string(control)] = color;
    }
    void setVisible(std::string_view control, bool visible) override {
        visibility[std::string(control)] = visible;
    }
    void setLines(std::string_view control, const std::vector<std::string>& text) override {
        lines[std::string(control)] = text;
    }

    std::map<std::string, std::string> captions;
    std::map<std::string, std::string> hints;
    std::map<std::string, bool> showHints;
    std::map<std::string, Rgb> colors;
    std::map<std::string, bool> visibility;
    std::map<std::string, std::vector<std::string>> lines;
};
