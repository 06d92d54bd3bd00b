#pragma once
// The data module as the main window leaves it after the login, for the import's tests: the
// purchase search open over every date and name, the chosen cost centres read; and the account
// the tests choose.
#include "PurchaseImport.h"
#include "rtl/DateTime.h"
#include "untDM.h"

namespace import_test {

inline void OpenAsAfterLogin(TDM& dm) {
    dm.qrCompra.ParamByName("xDataIni").SetAsDateTime(rtl::EncodeDate(1899, 12, 30));
    dm.qrCompra.ParamByName("xDataFim").SetAsDateTime(rtl::EncodeDate(2100, 1, 1));
    dm.qrCompra.ParamByName("xNomePessoa").SetAsString(u"%%");
    dm.qrCompra.Open();
    dm.qrTempCentroCusto.Close();
    dm.qrTempCentroCusto.Open();
}

inline const ImportAccount chosenAccount{u"2.1.3", u"Compras de matéria-prima"};

}  // namespace import_test
