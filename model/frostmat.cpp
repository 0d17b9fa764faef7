/*
 * Stores a frost material's values as given; a non-null database becomes its QObject parent and so
 * deletes it.
 */
#include "frostmat.h"

#include "materialdb.h"

FrostMat::FrostMat(QObject *parent) : QObject(parent) {}

FrostMat::FrostMat(QString name, double ro, double w, double ldang, double ldag, int type, bool statut,
                   MaterialDB *parent)
    : QObject(parent), m_name(std::move(name)), m_ro(ro), m_w(w), m_ldang(ldang), m_ldag(ldag), m_type(type),
      m_statut(statut)
{}
