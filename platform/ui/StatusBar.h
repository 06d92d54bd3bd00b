#pragma once
// A status bar made of panels of fixed width, each holding one text.
#include <QStatusBar>
#include <vector>

class QLabel;

namespace ui {

class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Replaces the panels by one per width, left to right.
    void setPanelWidths(const std::vector<int>& widths);
    QLabel& panel(int index) const;

  private:
    std::vector<QLabel*> panels_;
};

}  // namespace ui
