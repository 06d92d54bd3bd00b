#pragma once
// The insert, modify and delete statements of an updatable query. ":COL" takes the current value
// of field COL, ":OLD_COL" the value the field had when the row was read.
#include "dataset/SqlLines.h"

namespace dataset {

class UpdateSQL {
  public:
    SqlLines& InsertSQL() { return insert_; }
    SqlLines& ModifySQL() { return modify_; }
    SqlLines& DeleteSQL() { return delete_; }
    const SqlLines& InsertSQL() const { return insert_; }
    const SqlLines& ModifySQL() const { return modify_; }
    const SqlLines& DeleteSQL() const { return delete_; }

  private:
    SqlLines insert_, modify_, delete_;
};

}  // namespace dataset
