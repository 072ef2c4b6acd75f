/*
 * Supplies list views with a model that keeps a group's names in one string, with the offset where
 * each ends. set_names sorts and packs them, and name_at cuts one out again for both data() and
 * names().
 */
#include "pupils/ui/pupil_name_list.h"

#include "pupils/pupil_names.h"

#include <QListView>

namespace dorvel {

PupilNameModel::PupilNameModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PupilNameModel::set_names(const QStringList& names)
{
    beginResetModel();
    text_.clear();
    ends_.clear();
    const QStringList sorted = sorted_pupil_names(names);
    qsizetype length = 0;
    // The total length is summed first, so the packed string is allocated once and not regrown
    // while the names are added.
    for (const QString& name : sorted)
        length += name.size();
    text_.reserve(length);
    ends_.reserve(sorted.size());
    for (const QString& name : sorted) {
        text_ += name;
        ends_.append(text_.size());
    }
    endResetModel();
}

QString PupilNameModel::name_at(int row) const
{
    if (row < 0 || row >= ends_.size())
        return {};
    // A name starts where the one before it ends. "ANNE" and "LUC" are packed as "ANNELUC" with
    // ends 4 and 7, so row 1 takes 3 characters from position 4.
    const qsizetype start = row == 0 ? 0 : ends_[row - 1];
    return text_.sliced(start, ends_[row] - start);
}

QStringList PupilNameModel::names() const
{
    QStringList out;
    out.reserve(ends_.size());
    for (int row = 0; row < ends_.size(); ++row)
        out.append(name_at(row));
    return out;
}

int PupilNameModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant PupilNameModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole))
        return {};
    return name_at(index.row());
}

QListView* make_pupil_list(const QString& object_name, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setObjectName(object_name);
    // Every row is one line of the same font: measured once, not once a name.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(new PupilNameModel(list));
    return list;
}

PupilNameModel* pupil_names_of(QListView* list)
{
    return list == nullptr ? nullptr : qobject_cast<PupilNameModel*>(list->model());
}

} // namespace dorvel
