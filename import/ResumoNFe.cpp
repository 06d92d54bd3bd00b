/*
 * Builds the import window's invoice summary as a list of text lines. It shows the issuer, the
 * access key, the number and the emission date. It then walks the ICMS totals through a table of
 * labels and member pointers, and ends with the bill and three lines per instalment. Money is
 * rounded to cents on the fixed-point raw value before the locale formats it.
 */
#include "ResumoNFe.h"

#include "nfeNFe.h"
#include "ui/Locale.h"

namespace {

// A label and a pointer to the Currency member of the totals group it shows; the loop reads the
// member through .*.
struct LinhaValor {
    const char* rotulo;
    rtl::Currency nfe::TICMSTot::*valor;
};

// The totals, in the order they are shown; the invoice's total stands on two identical lines.
constexpr LinhaValor kValores[] = {
    {"Valor Total Nota Fiscal: ", &nfe::TICMSTot::vNF},
    {"Valor Total Nota Fiscal: ", &nfe::TICMSTot::vNF},
    {"Base Cálculo ICMS: ", &nfe::TICMSTot::vBC},
    {"Valor do ICMS: ", &nfe::TICMSTot::vICMS},
    {"Base Cálculo ICMS ST: ", &nfe::TICMSTot::vBCST},
    {"Valor do ICMS ST: ", &nfe::TICMSTot::vST},
    {"Frete: ", &nfe::TICMSTot::vFrete},
    {"Seguro: ", &nfe::TICMSTot::vSeg},
    {"Desconto: ", &nfe::TICMSTot::vDesc},
    {"IPI: ", &nfe::TICMSTot::vIPI},
    {"PIS: ", &nfe::TICMSTot::vPIS},
    {"COFINS: ", &nfe::TICMSTot::vCOFINS},
    {"Outros Tributos: ", &nfe::TICMSTot::vOutro},
};

QString Texto(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

}  // namespace

QStringList ResumoNFe(const nfe::TNFe& NFe, const QLocale& locale) {
    // Rounded to cents on the exact value (half away from zero), not on its nearest double.
    const auto dinheiro = [&](rtl::Currency value) {
        // The raw value is in hundredths of a cent. Adding ±50 before the truncating division
        // rounds half away from zero: raw 12345 gives (12345 + 50) / 100 = 123 cents, and raw
        // -12350 gives (-12350 - 50) / 100 = -124 cents.
        const int64_t centavos = (value.Raw() + (value.Raw() < 0 ? -50 : 50)) / 100;
        return locale.toCurrencyString(static_cast<double>(centavos) / 100.0,
                                       locale.currencySymbol(), 2);
    };
    const auto data = [&](rtl::TDateTime value) { return ui::DateToStr(value, locale); };
    const nfe::TEmit& emitente = NFe.Emit;
    const nfe::TenderEmit& ender = emitente.EnderEmit;

    QStringList linhas = {
        QStringLiteral(" "),
        QStringLiteral("--- DADOS DO EMITENTE ---"),
        QStringLiteral("CNPJ: ") + Texto(emitente.CNPJCPF),
        QStringLiteral("Razão Social: ") + Texto(emitente.xNome),
        QStringLiteral("Nome Fantasia: ") + Texto(emitente.xFant),
        QStringLiteral("CEP: ") + QString::number(ender.CEP),
        QStringLiteral("Endereço: ") + Texto(ender.xLgr) + QStringLiteral(", ") + Texto(ender.nro),
        QStringLiteral("Bairro: ") + Texto(ender.xBairro),
        QStringLiteral("Cidade: ") + Texto(ender.xMun) + QStringLiteral(" - ") + Texto(ender.UF),
        QStringLiteral(" "),
        QStringLiteral("--- DADOS DA NFE ---"),
        QStringLiteral("Chave de Acesso: ") + Texto(NFe.infNFe.ID),
        QStringLiteral("Número da NFe: ") + QString::number(NFe.Ide.nNF),
        QStringLiteral("Data de Emissão: ") + data(NFe.Ide.dEmi),
        QStringLiteral(" "),
        QStringLiteral("--- VALORES DA NFE ---"),
    };
    for (const LinhaValor& linha : kValores)
        linhas.append(QString::fromUtf8(linha.rotulo) + dinheiro(NFe.Total.ICMSTot.*linha.valor));

    // The billing lines carry no label.
    const QString semRotulo = QStringLiteral(": ");
    const nfe::TFat& fat = NFe.Cobr.Fat;
    linhas << QStringLiteral(" ") << QStringLiteral("--- Cobrança ---")
           << semRotulo + Texto(fat.nFat) << semRotulo + dinheiro(fat.vOrig)
           << semRotulo + dinheiro(fat.vLiq);
    // Each instalment adds three unlabelled lines: its number, due date and amount. An empty
    // instalment list adds nothing after the bill's three lines.
    for (int i = 0; i < NFe.Cobr.Dup.Count(); ++i) {
        const nfe::TDupCollectionItem& dup = NFe.Cobr.Dup.Items(i);
        linhas << semRotulo + Texto(dup.nDup) << semRotulo + data(dup.dVenc)
               << semRotulo + dinheiro(dup.vDup);
    }
    return linhas;
}
