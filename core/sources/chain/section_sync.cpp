/*
 * Unpacks a section sync message from a three-element MessagePack array: the range end, a list of
 * number and text pairs, and the sender's last value.
 */
#include "chain/section_sync.h"

#include "utils/message_pack.h"

void ostrel_msgpack_read(const msgpack::object& object, FileSectionsSync& sync) {
    using namespace MessagePack::wire;
    expect_array(object, 3);
    const msgpack::object* element = object.via.array.ptr;
    read(element[0], sync.range_end);
    if (element[1].type != msgpack::type::ARRAY) type_error();
    std::vector<std::pair<BigNumber, std::string>> files;
    files.reserve(element[1].via.array.size);
    for (std::uint32_t i = 0; i < element[1].via.array.size; ++i) {
        const msgpack::object& file = element[1].via.array.ptr[i];
        expect_array(file, 2);
        std::pair<BigNumber, std::string> entry;
        read(file.via.array.ptr[0], entry.first);
        read(file.via.array.ptr[1], entry.second);
        files.push_back(std::move(entry));
    }
    // The list is assigned only after the last pair has been read, so an exception on a bad pair
    // leaves the previous section_files in place.
    sync.section_files = std::move(files);
    read(element[2], sync.sender_last);
}
