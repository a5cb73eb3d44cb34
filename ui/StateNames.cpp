#include "StateNames.h"

#include <QString>
#include <cstddef>
#include <string_view>

#include "Countries.h"
#include "StateListOrder.h"

namespace globina {

int StateNames::rowCount(const QModelIndex& parent) const {
    // A list: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(StateListOrder.size());
}

QVariant StateNames::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The order the collator gave the rows when the program was built.
    const std::string_view name =
        Countries[StateListOrder[static_cast<std::size_t>(index.row())]].Name;
    return QString::fromUtf8(name);
}

}  // namespace globina
