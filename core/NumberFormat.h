/*
 * Holds the separators that mark decimals and thousands in numbers written as text. Host hands out
 * one shared object, so a separator set through it applies from the next conversion on, until it
 * is set again or Reset is called.
 */
#pragma once

#include <string>

namespace core {

// The host's own number format, which the text-to-number conversions use. Single-threaded program: no locks.
class NumberFormat {
public:
    static NumberFormat& Host();

    const std::string& DecimalSeparator() const { return m_decimalSeparator; }
    const std::string& ThousandsSeparator() const { return m_thousandsSeparator; }
    const std::string& MonetaryDecimalSeparator() const { return m_monetaryDecimalSeparator; }
    const std::string& MonetaryThousandsSeparator() const { return m_monetaryThousandsSeparator; }

    void SetDecimalSeparator(std::string vData) { m_decimalSeparator = std::move(vData); }
    // An empty string switches grouping off for TextToNumber, since its reader never matches an
    // empty separator: "1,234" then raises a type mismatch.
    void SetThousandsSeparator(std::string vData) { m_thousandsSeparator = std::move(vData); }
    void SetMonetaryDecimalSeparator(std::string vData) { m_monetaryDecimalSeparator = std::move(vData); }
    void SetMonetaryThousandsSeparator(std::string vData) { m_monetaryThousandsSeparator = std::move(vData); }

    // Back to ".", ",", ".", ",".
    void Reset();

private:
    std::string m_decimalSeparator = ".";
    std::string m_thousandsSeparator = ",";
    std::string m_monetaryDecimalSeparator = ".";
    std::string m_monetaryThousandsSeparator = ",";
};

} // namespace core
