// Filter lines on a real database: the texts the purchase import sets run with the parameter
// values that survived the change.
#include <gtest/gtest.h>

#include "DmFixture.h"

namespace {

class FilterLineTest : public DmFixture {};

TEST_F(FilterLineTest, PessoaAndFornecedorRunTheirFilterLinesWithKeptParameters) {
    Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('12345678000195', 'Aços Ltda')");
    Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('98765432000198', 'Outra')");
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (1, '12345678000195', 'B bare')");
    Exec(
        "insert into fornecedores (CODIGO, CGC, RAZAO) values (2, '12.345.678/0001-95', 'A mask')");
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (3, '98765432000198', 'C other')");

    auto& pessoa = dm_->qrPessoa;
    pessoa.SQL().Set(2, " where pesDocumento = :xDoc ");
    pessoa.ParamByName("xDoc").SetAsString(u"12345678000195");
    pessoa.Open();
    ASSERT_EQ(pessoa.RecordCount(), 1);
    EXPECT_EQ(pessoa.FieldByName("PESNOME").AsString(), u"Aços Ltda");

    auto& supplier = dm_->qrFornecedor;
    supplier.ParamByName("xRazao").SetAsString(u"%");
    supplier.SQL().Set(4, " and ( ( cgc = '12345678000195' ) ");
    supplier.SQL().Set(5, " or ( cgc  = '12.345.678/0001-95' ) )");
    supplier.Open();
    ASSERT_EQ(supplier.RecordCount(), 2);
    EXPECT_EQ(supplier.FieldByName("RAZAO").AsString(), u"A mask") << "ordered by RAZAO";

    // The filter stays: a later reopen runs with it and with the last parameter values.
    supplier.Close();
    supplier.Open();
    EXPECT_EQ(supplier.RecordCount(), 2);
}

}  // namespace
