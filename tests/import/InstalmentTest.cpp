// Payables and their cost-centre links: every instalment linked to every chosen cost centre.
#include "ImportFixture.h"

namespace import_test {
namespace {

using Lines = std::vector<std::u16string>;

// No members of its own: each test drives the import only through ImportFixture's
// ChooseCostCentres, Load, Import, Select and Count.
class InstalmentTest : public ImportFixture {};

TEST_F(InstalmentTest, ThreeInstalmentsTimesTwoCostCentresGiveSixLinks) {
    // Pairs are code and level, chosen with level 2 before level 1; the links below list centre 10
    // (level 1) before 21 (level 2), so the import orders them by level, not by the order chosen.
    ChooseCostCentres({{21, 2}, {10, 1}});
    ChooseCostCentres({{0, 0}});  // level 0 is not a chosen cost centre
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    auto payables = Select(
        "select CODIGO, NSEQ, NPAR, PARC, PRED, DEBIT, PLCON, HIST, CODFOR, "
        "NOMFOR from ContasP order by NSEQ");
    // Expected payables in NSEQ order: dues 30 days apart and amounts 55.04 + 55.04 + 55.03 =
    // 165.11, the last instalment one cent lower.
    const struct {
        int seq;
        const char16_t* parc;
        rtl::TDateTime due;
        double amount;
    } instalments[] = {{1, u"1/3", rtl::EncodeDate(2024, 7, 14), 55.04},
                       {2, u"2/3", rtl::EncodeDate(2024, 8, 13), 55.04},
                       {3, u"3/3", rtl::EncodeDate(2024, 9, 12), 55.03}};
    for (const auto& instalment : instalments) {
        ASSERT_FALSE(payables->Eof());
        // On a first import into an empty database the payable key starts at 1, so CODIGO equals
        // NSEQ.
        EXPECT_EQ(payables->FieldByName("CODIGO").AsInteger(), instalment.seq);
        EXPECT_EQ(payables->FieldByName("NSEQ").AsInteger(), instalment.seq);
        EXPECT_EQ(payables->FieldByName("NPAR").AsInteger(), 3);
        EXPECT_EQ(payables->FieldByName("PARC").AsString(), instalment.parc);
        EXPECT_DOUBLE_EQ(payables->FieldByName("PRED").AsDateTime(), instalment.due);
        EXPECT_DOUBLE_EQ(payables->FieldByName("DEBIT").AsFloat(), instalment.amount);
        EXPECT_EQ(payables->FieldByName("PLCON").AsString(), u"2.1.3");
        EXPECT_EQ(payables->FieldByName("CODFOR").AsString(), u"1");
        payables->Next();
    }
    EXPECT_TRUE(payables->Eof());

    // In the order of the chosen cost centres: by level.
    auto links = Select(
        "select PCCCODIGO, PAGCODIGO, CCUCODIGO from PagarCentroCusto "
        "order by PCCCODIGO");
    // Each row is link key, payable key, centre code: 3 payables × 2 centres = 6 links, keys
    // numbered 1 to 6 without gaps.
    const int expected[][3] = {{1, 1, 10}, {2, 1, 21}, {3, 2, 10},
                               {4, 2, 21}, {5, 3, 10}, {6, 3, 21}};
    for (const auto& link : expected) {
        ASSERT_FALSE(links->Eof());
        EXPECT_EQ(links->Fields(0).AsInteger(), link[0]);
        EXPECT_EQ(links->Fields(1).AsInteger(), link[1]);
        EXPECT_EQ(links->Fields(2).AsInteger(), link[2]);
        links->Next();
    }
    EXPECT_TRUE(links->Eof());
}

TEST_F(InstalmentTest, NoChosenCostCentresGivePayablesWithoutLinks) {
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Count("ContasP"), 3);
    EXPECT_EQ(Count("PagarCentroCusto"), 0);
}

TEST_F(InstalmentTest, AnInvoiceWithoutInstalmentsWritesNoPayable) {
    ChooseCostCentres({{10, 1}});
    // With the <dup> elements cut out the invoice has no instalment, so although a centre is
    // chosen nothing is written to ContasP or PagarCentroCusto, while the purchase and its 3 items
    // still are.
    Load(Without(FixtureText(completeInvoice), "<dup>", "</dup>"));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Count("Compra"), 1);
    EXPECT_EQ(Count("CompraItem"), 3);
    EXPECT_EQ(Count("ContasP"), 0);
    EXPECT_EQ(Count("PagarCentroCusto"), 0);
    // The payables step is still logged after its blank line, even with nothing to write.
    EXPECT_EQ(Lines(output_.log.end() - 2, output_.log.end()),
              (Lines{u" ", u"Contas a Pagar: 4567"}));
    EXPECT_EQ(output_.summary, Lines{u": 4567-A"});
}

TEST_F(InstalmentTest, ANextImportContinuesTheKeysOfTheFirst) {
    ChooseCostCentres({{10, 1}});
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);
    // Only the access key changes, so the second import passes the duplicate check and reuses the
    // issuer already stored.
    Document().infNFe.ID = u"NFe41240611222333000181550010000045681987654329";
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(output_.log.at(7), u"Código da Compra: (2)");
    auto keys = Select(
        "select max(COICODIGO), max(PCCCODIGO), max(CODIGO) from CompraItem, "
        "PagarCentroCusto, ContasP");
    // Max over the cross join still gives each table's own maximum: 3 items, 3 payables and 3 × 1
    // links per import, so after two imports each key reaches 6, continuing from 3 rather than
    // restarting at 1.
    EXPECT_EQ(keys->Fields(0).AsInteger(), 6);
    EXPECT_EQ(keys->Fields(1).AsInteger(), 6);
    EXPECT_EQ(keys->Fields(2).AsInteger(), 6);
}

}  // namespace
}  // namespace import_test
