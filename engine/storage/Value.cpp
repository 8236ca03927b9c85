/*
 * Reads a variant-held value without failing on a wrong kind: the const accessors probe the
 * variant for the kinds they accept and otherwise give back the caller's fallback or a shared
 * empty constant. Because a missed lookup still yields a Value, lookups and conversions can be
 * chained. Only mutableDict changes the value.
 */
#include "engine/storage/Value.h"

namespace engine {
namespace {

// Handed out by reference when a lookup or conversion misses, so they must outlive the call.
const Value kNull;
const Value::Bytes kNoBytes;
const Value::Dict kNoDict;
const Value::Array kNoArray;

}  // namespace

const Value& Value::operator[](const std::string& key) const {
  if (const auto* d = std::get_if<Dict>(&v_)) {
    const auto it = d->find(key);
    if (it != d->end()) return it->second;
  }
  return kNull;
}

const Value& Value::operator[](size_t index) const {
  if (const auto* a = std::get_if<Array>(&v_)) {
    if (index < a->size()) return (*a)[index];
  }
  return kNull;
}

bool Value::has(const std::string& key) const {
  const auto* d = std::get_if<Dict>(&v_);
  return d && d->count(key);
}

size_t Value::size() const {
  if (const auto* d = std::get_if<Dict>(&v_)) return d->size();
  if (const auto* a = std::get_if<Array>(&v_)) return a->size();
  return 0;
}

std::string Value::asString(const std::string& fallback) const {
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  if (const auto* d = std::get_if<Date>(&v_)) return d->iso8601;
  return fallback;
}

int64_t Value::asInt(int64_t fallback) const {
  if (const auto* i = std::get_if<int64_t>(&v_)) return *i;
  if (const auto* d = std::get_if<double>(&v_)) {
    // NaN and reals beyond the integers' range have no integer to cast to.
    constexpr double kLimit = 9.2e18;
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2; NaN fails both comparisons
    // and takes the fallback.
    return *d > -kLimit && *d < kLimit ? static_cast<int64_t>(*d) : fallback;
  }
  if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return fallback;
}

double Value::asReal(double fallback) const {
  if (const auto* d = std::get_if<double>(&v_)) return *d;
  if (const auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  return fallback;
}

// A real is not converted here: 1.0 gives the fallback.
bool Value::asBool(bool fallback) const {
  if (const auto* b = std::get_if<bool>(&v_)) return *b;
  if (const auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
  return fallback;
}

const Value::Bytes& Value::asData() const {
  const auto* b = std::get_if<Bytes>(&v_);
  return b ? *b : kNoBytes;
}

const Value::Dict& Value::asDict() const {
  const auto* d = std::get_if<Dict>(&v_);
  return d ? *d : kNoDict;
}

const Value::Array& Value::asArray() const {
  const auto* a = std::get_if<Array>(&v_);
  return a ? *a : kNoArray;
}

// A value of another kind is replaced by an empty dict, so its old content is lost.
Value::Dict& Value::mutableDict() {
  if (!std::holds_alternative<Dict>(v_)) v_ = Dict{};
  return std::get<Dict>(v_);
}

}  // namespace engine
