#pragma once
// The purchase import: records the loaded NF-e document as the issuer's person and supplier, a
// purchase with its items, one payable per instalment and the payables' cost-centre links.
// Everything it writes is one transaction: an import is stored whole or not at all.
#include <optional>
#include <string>

class TDM;
namespace nfe {
class TNotasFiscais;
}

// The account chosen in the window: its PLCON (none until the user picks one) and its DESCRI.
struct ImportAccount {
    std::optional<std::u16string> key;
    std::u16string text;
};

// Where the import writes: its log (emptied when an import passes the guards) and the invoice
// summary (it receives ": " + nFat).
class ImportOutput {
  public:
    virtual ~ImportOutput() = default;
    virtual void ClearLog() = 0;
    virtual void Log(const std::u16string& line) = 0;
    virtual void Summary(const std::u16string& line) = 0;
};

enum class ImportEnd { Done, Refused };

struct ImportResult {
    ImportEnd end;
    std::u16string message;  // the warning box's text: a guard's, a refusal's, or the done text
};

// leuXml as the window keeps it; documents: the component's collection (item 0 is read after the
// first guard, so an empty collection raises the collection's own index error there).
// On an error the import is rolled back, "Importação cancelada: nada foi gravado." is logged and
// the error propagates unchanged, unless another client stored the same access key meanwhile:
// then the end is the duplicate refusal. Returns and throws with no transaction open.
ImportResult ImportPurchase(TDM& dm, int leuXml, const nfe::TNotasFiscais& documents,
                            const ImportAccount& account, ImportOutput& output);
