/*
 * Builds the panels as sunken labels of fixed width and hands them out by index; an index outside
 * them throws EListError.
 */
#include "ui/StatusBar.h"

#include <QLabel>

#include "rtl/Exceptions.h"

namespace ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

void StatusBar::setPanelWidths(const std::vector<int>& widths) {
    // Deleting the old labels takes them off the bar, so a second call leaves only the new set.
    for (QLabel* panel : panels_) delete panel;
    panels_.clear();
    for (int width : widths) {
        auto* panel = new QLabel(this);
        panel->setFixedWidth(width);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        addWidget(panel);
        panels_.push_back(panel);
    }
}

QLabel& StatusBar::panel(int index) const {
    if (index < 0 || index >= static_cast<int>(panels_.size())) throw rtl::EListError(index);
    return *panels_[index];
}

}  // namespace ui
