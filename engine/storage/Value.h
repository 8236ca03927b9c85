#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A property-list value: dict, array, string, integer, real, bool, data or date.
class Value {
 public:
  enum class Type { Null, Dict, Array, String, Integer, Real, Bool, Data, Date };
  using Dict = std::map<std::string, Value>;
  using Array = std::vector<Value>;
  using Bytes = std::vector<uint8_t>;
  struct Date {
    std::string iso8601;
    bool operator==(const Date&) const = default;
  };

  Value() = default;
  static Value dict(Dict d = {}) { return Value(std::move(d)); }
  static Value array(Array a = {}) { return Value(std::move(a)); }
  static Value string(std::string s) { return Value(std::move(s)); }
  static Value integer(int64_t i) { return Value(i); }
  static Value real(double d) { return Value(d); }
  static Value boolean(bool b) { return Value(b); }
  static Value data(Bytes b) { return Value(std::move(b)); }
  static Value date(std::string iso) { return Value(Date{std::move(iso)}); }

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return type() == Type::Null; }

  // Lookups never fail: a missing key or index reads as null.
  const Value& operator[](const std::string& key) const;
  const Value& operator[](size_t index) const;
  bool has(const std::string& key) const;
  size_t size() const;

  // Conversions with a default for a value of another kind; integers and reals convert.
  std::string asString(const std::string& fallback = {}) const;
  int64_t asInt(int64_t fallback = 0) const;
  double asReal(double fallback = 0) const;
  bool asBool(bool fallback = false) const;
  const Bytes& asData() const;
  const Dict& asDict() const;
  const Array& asArray() const;
  Dict& mutableDict();

  bool operator==(const Value&) const = default;

 private:
  template <class T>
  explicit Value(T v) : v_(std::move(v)) {}

  std::variant<std::monostate, Dict, Array, std::string, int64_t, double, bool, Bytes, Date> v_;
};

}  // namespace engine
