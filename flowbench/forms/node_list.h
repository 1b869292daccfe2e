#pragma once
// The node choice lists of the link forms.
class QListWidget;

namespace flowbench {

struct Network;

// Fills `list` with one line per node of `net`, keeping the selected row when it still exists.
void Fill_Node_List(QListWidget* list, const Network& net);

}  // namespace flowbench
