#include "address/AddressForm.h"

#include <QtTest>

using FieldId = AddressForm::FieldId;

namespace {
const QString STREET = QStringLiteral("Street address");
const QString ZIP = QStringLiteral("Zip code");
const QString CAPTION = QStringLiteral("Unit type");
const QStringList UNIT_TYPES = {QStringLiteral("None"), QStringLiteral("Apartment"), QStringLiteral("Suite"),
                                QString()};

AddressForm makeForm()
{
    return AddressForm(STREET, ZIP, CAPTION, UNIT_TYPES);
}
} // namespace

class TestAddressForm : public QObject {
    Q_OBJECT

private slots:
    void checksTheZipCode_data()
    {
        QTest::addColumn<QString>("zip");
        QTest::addColumn<bool>("valid");
        QTest::newRow("five digits") << QStringLiteral("12345") << true;
        QTest::newRow("five letters") << QStringLiteral("ABCDE") << true;
        QTest::newRow("four") << QStringLiteral("1234") << false;
        QTest::newRow("six") << QStringLiteral("123456") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("placeholder") << ZIP << false;
    }

    void checksTheZipCode()
    {
        QFETCH(QString, zip);
        QFETCH(bool, valid);
        AddressForm form = makeForm();
        form.press(FieldId::Zip);
        form.edit(FieldId::Zip, zip);
        QCOMPARE(form.zipValid(), valid);
    }

    void aFiveCharacterPlaceholderIsStillRefused()
    {
        AddressForm form(STREET, QStringLiteral("ZIP_5"), CAPTION, UNIT_TYPES);
        QVERIFY(!form.zipValid());
    }

    void checksTheStreet()
    {
        AddressForm form = makeForm();
        QVERIFY(!form.streetValid());
        form.press(FieldId::Street);
        QVERIFY(!form.streetValid());
        form.edit(FieldId::Street, QStringLiteral("1 Elm St"));
        QVERIFY(form.streetValid());
    }

    void composesTheRawAddress_data()
    {
        QTest::addColumn<int>("firstChoice");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("unitTyped");
        QTest::addColumn<bool>("pressUnit");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("unitVisible");
        const QString street = QStringLiteral("1 Elm St");
        QTest::newRow("no unit type") << -1 << -1 << QString() << false << street << false;
        QTest::newRow("apartment 4B")
            << -1 << 1 << QStringLiteral("4B") << true << street + QStringLiteral(" Apartment 4B") << true;
        QTest::newRow("apartment typed over its placeholder")
            << -1 << 1 << QStringLiteral("Apt4B") << false << street + QStringLiteral(" Apartment 4B")
            << true;
        QTest::newRow("apartment, nothing typed") << -1 << 1 << QString() << false << street << true;
        QTest::newRow("apartment, field emptied") << -1 << 1 << QString() << true << street << true;
        QTest::newRow("suite 200") << -1 << 2 << QStringLiteral("200") << true
                                   << street + QStringLiteral(" Suite 200") << true;
        QTest::newRow("none after apartment") << 1 << 0 << QStringLiteral("4B") << true << street << true;
        QTest::newRow("none only") << -1 << 0 << QString() << false << street << false;
        QTest::newRow("empty entry") << -1 << 3 << QStringLiteral("9") << true << street << true;
    }

    void composesTheRawAddress()
    {
        QFETCH(int, firstChoice);
        QFETCH(int, choice);
        QFETCH(QString, unitTyped);
        QFETCH(bool, pressUnit);
        QFETCH(QString, raw);
        QFETCH(bool, unitVisible);
        AddressForm form = makeForm();
        form.press(FieldId::Street);
        form.edit(FieldId::Street, QStringLiteral("1 Elm St"));
        form.chooseUnitType(firstChoice);
        form.chooseUnitType(choice);
        if (pressUnit)
            form.press(FieldId::Unit);
        if (!unitTyped.isEmpty())
            form.edit(FieldId::Unit, unitTyped);
        QCOMPARE(form.rawAddress(), raw);
        QCOMPARE(form.unitVisible(), unitVisible);
    }

    void unitTypeSetsCaptionTextAndPlaceholder_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::newRow("apartment") << 1 << QStringLiteral("Apartment") << QStringLiteral("Apt");
        QTest::newRow("suite") << 2 << QStringLiteral("Suite") << QStringLiteral("Suite");
        QTest::newRow("none") << 0 << QStringLiteral("None") << QStringLiteral("None");
        QTest::newRow("out of range") << 9 << CAPTION << QString();
    }

    void unitTypeSetsCaptionTextAndPlaceholder()
    {
        QFETCH(int, choice);
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        AddressForm form = makeForm();
        form.chooseUnitType(choice);
        QCOMPARE(form.unitTypeCaption(), caption);
        QCOMPARE(form.field(FieldId::Unit).text, unit);
        QCOMPARE(form.field(FieldId::Unit).placeholder, unit);
    }

    void placeholderNeverReachesTheRequest_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept");
        QTest::newRow("one key typed") << STREET + QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("text pasted") << STREET + QStringLiteral("1 Elm St") << QStringLiteral("1 Elm St");
        QTest::newRow("backspace") << STREET.chopped(1) << QString();
        QTest::newRow("text replaced whole")
            << QStringLiteral("1 Elm Street West") << QStringLiteral("1 Elm Street West");
    }

    void placeholderNeverReachesTheRequest()
    {
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        AddressForm form = makeForm();
        form.edit(FieldId::Street, edited);
        QCOMPARE(form.field(FieldId::Street).text, kept);
        QCOMPARE(form.rawAddress(), kept);
    }

    void aPressEmptiesOnlyAPlaceholder()
    {
        AddressForm form = makeForm();
        form.press(FieldId::Street);
        QCOMPARE(form.field(FieldId::Street).text, QString());
        form.edit(FieldId::Street, QStringLiteral("1 Elm"));
        form.press(FieldId::Street);
        QCOMPARE(form.field(FieldId::Street).text, QStringLiteral("1 Elm"));
        // A typed text equal to another field's placeholder is kept.
        form.press(FieldId::Zip);
        form.edit(FieldId::Zip, STREET);
        form.press(FieldId::Zip);
        QCOMPARE(form.field(FieldId::Zip).text, STREET);
    }

    void clearPutsEveryPlaceholderBack()
    {
        AddressForm form = makeForm();
        form.press(FieldId::Street);
        form.edit(FieldId::Street, QStringLiteral("1 Elm"));
        form.press(FieldId::Zip);
        form.edit(FieldId::Zip, QStringLiteral("12345"));
        form.chooseUnitType(1);
        form.press(FieldId::Unit);
        form.edit(FieldId::Unit, QStringLiteral("4B"));
        form.clear();
        QCOMPARE(form.field(FieldId::Street).text, STREET);
        QCOMPARE(form.field(FieldId::Zip).text, ZIP);
        QCOMPARE(form.field(FieldId::Unit).text, QString());
        QCOMPARE(form.field(FieldId::Unit).placeholder, QString());
        QCOMPARE(form.unitTypeCaption(), CAPTION);
        QCOMPARE(form.unitTypeIndex(), -1);
        QVERIFY(!form.streetValid());
        QVERIFY(!form.zipValid());
    }
};

QTEST_GUILESS_MAIN(TestAddressForm)
#include "tst_address_form.moc"
