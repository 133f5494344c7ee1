/*
 * Walks a position through a stored text and collects one token per call in a reusable buffer from
 * the C heap. NextToken tests each position for an escape, a quote and a delimiter, in that order,
 * and copies one character when none applies. Append grows the buffer through Reserve, so
 * tokenBuffer_ and tokenEnd_ may move with each call. The text is set before tokens are asked for;
 * quote, escape and delimiters take effect from the next call on.
 */
#include "TokenIterator.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <new>
#include <stdexcept>

TokenIterator::TokenIterator()
{
    position_ = text_.begin();
}

TokenIterator::~TokenIterator()
{
    std::free(tokenBuffer_);
}

void TokenIterator::SetText(const std::wstring& text)
{
    text_ = text;
    // Assigning text_ invalidates its iterators, so position_ must be set again after it.
    position_ = text_.begin();
}

void TokenIterator::AddDelimiter(const std::wstring& delimiter)
{
    if (delimiter.empty())
        throw std::invalid_argument("TokenIterator: empty delimiter");
    delimiters_.push_back(delimiter);
}

void TokenIterator::RemoveDelimiter(const std::wstring& delimiter)
{
    std::vector<std::wstring>::iterator found = std::find(delimiters_.begin(), delimiters_.end(), delimiter);
    if (found != delimiters_.end())
        delimiters_.erase(found);
}

bool TokenIterator::MatchesAt(const std::wstring& what) const
{
    // std::equal reads as many characters as what holds, so a shorter remainder must be refused
    // first.
    if (static_cast<std::size_t>(text_.end() - position_) < what.size())
        return false;
    return std::equal(what.begin(), what.end(), position_);
}

// Growth keeps the token written so far; it takes at least 100 characters more at a time.
void TokenIterator::Reserve(int needed)
{
    if (needed <= tokenCapacity_)
        return;
    const int capacity = std::max(needed, tokenCapacity_ + 100);
    // Taken as an offset, since realloc may move the block and leave tokenEnd_ pointing into the
    // old one.
    const std::ptrdiff_t used = tokenEnd_ - tokenBuffer_;
    void* grown = std::realloc(tokenBuffer_, static_cast<std::size_t>(capacity) * sizeof(wchar_t));
    // A failed realloc leaves the old block allocated and still held by tokenBuffer_, so the
    // destructor frees it.
    if (!grown)
        throw std::bad_alloc();
    tokenBuffer_ = static_cast<wchar_t*>(grown);
    tokenEnd_ = tokenBuffer_ + used;
    tokenCapacity_ = capacity;
}

void TokenIterator::Append(const wchar_t* characters, int count)
{
    Reserve(static_cast<int>(tokenEnd_ - tokenBuffer_) + count + 1);
    tokenEnd_ = std::copy(characters, characters + count, tokenEnd_);
}

bool TokenIterator::NextToken(std::wstring& token, bool& isDelimiter)
{
    if (position_ == text_.end())
        return false;
    isDelimiter = false;
    Reserve(static_cast<int>(text_.size()) + 1);
    tokenEnd_ = tokenBuffer_;
    bool insideQuotes = false;
    bool emptyQuotedToken = false;

    while (position_ != text_.end()) {
        // Tested before the quote, since an escape may begin with the quote string: with quote "
        // and escape "", the text "a""b" gives a"b.
        if (insideQuotes && !escape_.empty() && MatchesAt(escape_)) {
            Append(quote_.data(), static_cast<int>(quote_.size()));
            position_ += escape_.size();
            continue;
        }
        if (!quote_.empty() && MatchesAt(quote_)) {
            position_ += quote_.size();
            // Remembered because an empty buffer alone looks like no token at all: with the
            // delimiter , the text "",b gives an empty token first and the comma on the next call.
            if (insideQuotes)
                emptyQuotedToken = tokenEnd_ == tokenBuffer_;
            insideQuotes = !insideQuotes;
            continue;
        }
        if (!insideQuotes) {
            std::vector<std::wstring>::const_iterator delimiter =
                std::find_if(delimiters_.begin(), delimiters_.end(),
                             [this](const std::wstring& d) { return MatchesAt(d); });
            if (delimiter != delimiters_.end()) {
                // A delimiter that ends a non-empty token stays for the next call.
                if (tokenEnd_ == tokenBuffer_ && !emptyQuotedToken) {
                    Append(delimiter->data(), static_cast<int>(delimiter->size()));
                    position_ += delimiter->size();
                    isDelimiter = true;
                }
                break;
            }
        }
        Append(&*position_, 1);
        ++position_;
    }
    token.assign(tokenBuffer_, tokenEnd_);
    return true;
}

void TokenIterator::QuoteToken(const wchar_t* text, std::wstring& quoted) const
{
    if (!text)
        return;
    std::wstring body(text);
    if (!quote_.empty()) {
        // The search resumes behind the inserted escape, so an escape that contains the quote is
        // not replaced again: a"b with escape "" is changed at 1 and searched on from 3.
        for (std::size_t at = body.find(quote_); at != std::wstring::npos;
             at = body.find(quote_, at + escape_.size())) {
            body.replace(at, quote_.size(), escape_);
        }
    }
    quoted = quote_ + body + quote_;
}

std::wstring TrimWString(const std::wstring& text)
{
    std::wstring::size_type first = 0;
    while (first < text.size() && std::iswspace(text[first]))
        ++first;
    std::wstring::size_type last = text.size();
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}
