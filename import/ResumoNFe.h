#pragma once
// The invoice summary of the import window: the issuer, the identification, the totals and the
// billing of a loaded NF-e, one text per line, money and dates in the locale's formats.
#include <QLocale>
#include <QStringList>

namespace nfe {
class TNFe;
}

QStringList ResumoNFe(const nfe::TNFe& NFe, const QLocale& locale);
