/*
 * Rebuilds a node choice list from the network, with one line for each node numbered from 1.
 */
#include "flowbench/forms/node_list.h"

#include <QListWidget>

#include "flowbench/network.h"
#include "flowbench/network_lists.h"

namespace flowbench {

void Fill_Node_List(QListWidget* list, const Network& net) {
  // The row is read before clearing, since clearing drops the selection.
  const int row = list->currentRow();
  list->clear();
  for (int n = 1; n <= net.NodeCount; ++n)
    list->addItem(QString::fromStdString(Node_Choice_Line(net, n)));
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

}  // namespace flowbench
