#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The channel tabs of the home page: one row per channel code, with its
// caption and whether it is the selected channel.
class MainPageTabsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { CodeRole = Qt::UserRole + 1, TitleRole, SelectedRole };

    explicit MainPageTabsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_codes.size()); }
    const QStringList& codes() const { return m_codes; }
    const QString& selected() const { return m_selected; }

    // An equal list keeps the rows (and the keyboard focus on them).
    void setCodes(const QStringList& codes);
    void setSelected(const QString& code);
    // The interface language changed: captions are looked up again.
    void refreshTitles();

signals:
    void countChanged();

private:
    QStringList m_codes;
    QString m_selected;
};
