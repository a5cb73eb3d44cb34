#pragma once
// The state list's rows: every state's Slovak name, in Slovak alphabetical order
// whatever the user's locale ("Čad" after "Cyprus", "Chile" after "Honduras").

#include <QAbstractListModel>

namespace globina {

// Read from the compiled-in table as the list asks for a row, so that filling the
// list at start makes no item of its own for each of the 198 states.
class StateNames : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index,
                                int role = Qt::DisplayRole) const override;
};

}  // namespace globina
