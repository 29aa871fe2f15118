// Writes an order to a stream in a form the order system reads. The order
// is not owned and outlives the exporter.
#pragma once

class OrderData;
class wxOutputStream;

class OrderExporter
{
public:
    explicit OrderExporter(const OrderData& order) : m_order(order) {}
    virtual ~OrderExporter() = default;
    OrderExporter(const OrderExporter&) = delete;
    OrderExporter& operator=(const OrderExporter&) = delete;

    // False, writing nothing, for a stream that is not OK; else whether the
    // stream is still OK afterwards. The caller closes the stream.
    virtual bool Write(wxOutputStream& stream) = 0;

protected:
    const OrderData& GetOrder() const { return m_order; }

private:
    const OrderData& m_order;
};
