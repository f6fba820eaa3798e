// A record whose fields are described by its class's field table.
#pragma once
#include <set>
#include <cstddef>
#include <string>
#include <vector>
#include "kvfieldmap/FieldTable.h"
#include "mfc/CObject.h"
#include "ptdb/PtRow.h"

class MapBase : public CObject {
  DECLARE_DYNAMIC(MapBase)
 public:
  MapBase() = default;
  MapBase(const MapBase&) = delete;
  MapBase& operator=(const MapBase&) = delete;

  virtual const FieldTable& GetFieldTable() const;
  static const FieldTable& StaticFieldTable();

  // Amounts typed as 0 are told apart from empty amounts by this flag, by field name or address.
  bool GetGetippteNullFlag(const char* fieldName) const;
  bool GetGetippteNullFlag(const void* fieldAddress) const;
  void SetGetippteNullFlag(const char* fieldName, bool typed);
  void SetGetippteNullFlag(const void* fieldAddress, bool typed);

  // A value that rests on a publication this system does not have is "not known".
  bool IsNichtBekannt(const void* fieldAddress) const;
  void SetNichtBekannt(const void* fieldAddress, bool unknown);

  // The fields as the case database keeps them: a column per field element (parts and arrays by their keys,
  // "m_objTeil.m_Zins", "m_Miete[3]"), references as ids, sets as ordered members, and the flags.
  // Without `columns` only the sets and the flags are written (for a row whose columns are the record's already).
  void SaveFields(PtRow& row, const std::string& prefix = std::string(), bool columns = true) const;
  // Reads them back; a column the row lacks gives the field's zero value; references and sets are resolved among
  // the database's live objects (an id no object has is left out). False, with the reason in `why` when given, for a
  // value the field cannot hold or a record of another class than the field declares.
  bool LoadFields(const PtRow& row, std::string* why = nullptr);
  // Loads a row read from the case file and leaves in it the record's state as SaveFields gives it: the columns
  // as they were read when they are just that, which spares building them again.
  bool LoadStored(PtRow& row, std::string& why);
  // The saved fields as one text, to compare two states of a record.
  std::string EncodeFields() const;
  // Every field to its zero value: empty texts and dates, 0, null references, empty sets.
  void ClearFields();
  // Copies every field of a record of the same class (sets and references by pointer).
  void CopyFieldsFrom(const MapBase& other);

  // The key of one field element ("m_Miete[3]"), empty when the address is no field of the record.
  std::string FieldKey(const void* fieldAddress) const;

 protected:
  // The database in which references and set elements are looked up while decoding.
  virtual class PtBase* LookupBase() const { return nullptr; }

 private:
  struct RowIndex;
  bool LoadFields(RowIndex& index, const std::string& prefix, std::string* why);
  std::string KeyOf(const char* fieldName) const;
  // The field's key without a copy: the table's own string, or one built into `built` for an embedded part's field;
  // null when the address is no field of the record.
  const std::string* FieldKeyRef(const void* fieldAddress, std::string& built) const;
  // The place that holds the address, with the element it falls in and the bytes into that element; null for none.
  const FieldTable::Platz* PlatzAn(const void* fieldAddress, size_t& element, size_t& rest) const;
  // The embedded part that is element `element` of the place.
  const MapBase& TeilAn(const FieldTable::Platz& p, size_t element) const;
  // Whether the address is the start of one field element of the record (an embedded part's included).
  bool IstFeldelement(const void* fieldAddress) const;
  // The offset from the record of the field element a key names (an embedded part's field included); -1 for none.
  ptrdiff_t OffsetOf(const std::string& key) const;
  std::set<std::string> m_typedZero;
  // Not-known fields by their offset from the record, sorted: a calculation sets and clears them on every run, so
  // they are found without building a key. A loaded key that names no field is kept as it came.
  std::vector<ptrdiff_t> m_notKnown;
  std::set<std::string> m_notKnownOhneFeld;
};
