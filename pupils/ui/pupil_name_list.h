#pragma once
// The list of a group's names that the pupil lists show. The names are held packed, one
// string of every name and where each ends, and shown by a QListView of uniform rows: the
// list fills in one step and costs about sixty bytes a name, where a QListWidget makes an
// item of several hundred bytes for each name and fills in a time that grows with the
// square of the group.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

class QListView;
class QWidget;

namespace dorvel {

class PupilNameModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit PupilNameModel(QObject* parent = nullptr);

    // The names in French order (equal names keep their order), replacing those shown.
    void set_names(const QStringList& names);

    // The name of row n, as stored (20 characters, padded); empty past the end.
    QString name_at(int row) const;
    // Every name, in the order shown.
    QStringList names() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The name for Qt::DisplayRole and Qt::UserRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString text_;          // every name, one after another
    QList<qsizetype> ends_; // where each name ends in text_
};

// The list view of a pupil list, named objectName, showing its own PupilNameModel.
QListView* make_pupil_list(const QString& object_name, QWidget* parent);
// The model of a list made by make_pupil_list.
PupilNameModel* pupil_names_of(QListView* list);

} // namespace dorvel
