#!/usr/bin/env python3
"""An independent model of the order basket's recompute, checked against the program.

Reads from standard input what OrderBasketModelTest wrote: the price tables
(products by page layout, weight bands by "group/country/payment kind"), the
coupons each code grants per page layout, and the generated baskets with what
the program's basket answered and computed. Recomputes every basket here from
the rules of the basket (a product coupon takes at most price less quantity
discount, the rest is surplus for the shipping) and prints every difference.
Exit status 0 when every sum, status, entry, shipment and VAT entry agrees.
"""

import json
import math
import sys

INT_MAX = 2147483647
FIXED, PERCENT, SHIPPING = 0, 1, 2
DISCOUNT_FIXED, DISCOUNT_PERCENT, DISCOUNT_MANUAL = 0, 1, 2


def lround(x):
    """C's lround: halves away from zero."""
    return int(math.copysign(math.floor(abs(x) + 0.5), x))


def scaled(a, b, c):
    """lround(a * b / c) in doubles, as the program scales amounts."""
    return lround(float(a) * float(b) / float(c))


class Tables:
    def __init__(self, data):
        self.products = data["products"]
        self.bands = data["bands"]
        self.coupons = data["coupons"]

    def item_price(self, layout, quantity, options):
        """(price, vat, weight, group, rule, discount) of one product line; price -1 without an entry."""
        product = self.products.get(layout)
        if product is None:
            return {"price": -1, "vat": 0, "weight": 0, "group": "", "rule": None, "discount": 0}
        price = product["price"] * quantity
        for name, value in options.items():
            price += product["options"].get(name, {}).get(value, 0) * quantity
        rule = product["discount"]
        if rule is not None and rule["count"] > quantity:
            rule = None
        discount = 0
        if rule is not None:
            if rule["type"] == DISCOUNT_FIXED:
                discount = rule["amount"]
            elif rule["type"] == DISCOUNT_PERCENT:
                discount = scaled(price, rule["amount"], 10000)
        return {"price": price, "vat": product["vat"], "weight": product["weight"] * quantity,
                "group": product["group"], "rule": rule, "discount": discount}

    def shipment_fees(self, group, weight, country, payment, count):
        for band in self.bands.get("%s/%s/%d" % (group, country, payment), []):
            if band["max"] >= weight:
                return {"method": band["method"], "shipping": band["fee2"] if count > 1 else band["fee"],
                        "payment": band["payment"], "extra": band["extra"]}
        return {"method": 0, "shipping": -1, "payment": -1, "extra": -1}

    def coupons_for(self, code, entry):
        """The coupon list the service grants code for the entry's layout, or None."""
        granted = self.coupons.get(code, {}).get(entry["layout"])
        return granted if granted else None


class Basket:
    """The basket's state between changes: products, payment, and the redeemed codes."""

    def __init__(self, tables, payment, country):
        self.tables = tables
        self.payment = payment
        self.country = country
        self.products = []
        self.codes = []

    def add_coupon(self, code):
        if code not in self.codes:
            self.codes.append(code)
        result = self.recompute()
        status = dict(result["statuses"]).get(code, 1)
        if status == 4 and any(s == 2 for _, s in result["statuses"]):
            return 5, result
        return status, result

    def recompute(self):
        t = self.tables
        n = len(self.products)
        prices_valid = n > 0
        fees_valid = True
        shipments = []  # in the order their groups first came up

        def shipment_of(group):
            for shipment in shipments:
                if shipment["key"] == group:
                    return shipment
            shipment = {"key": group, "weight": 0, "goods": 0, "surplus": 0, "code": "", "entries": []}
            shipments.append(shipment)
            return shipment

        entries = []
        for product in self.products:
            item = t.item_price(product["layout"], product["quantity"], product["options"])
            entry = {"layout": product["layout"], "item": item, "code": "", "amount": 0}
            if item["price"] < 0:
                prices_valid = False
            shipment = shipment_of(item["group"])
            shipment["weight"] = min(shipment["weight"] + item["weight"], INT_MAX)
            shipment["entries"].append(entry)
            entry["shipment"] = shipment
            entries.append(entry)

        statuses = []
        for code in self.codes:
            fits = any(t.coupons_for(code, entry) for entry in entries)
            statuses.append([code, 2 if fits else 1])
        self.codes = []

        def set_status(code, value):
            for status in statuses:
                if status[0] == code:
                    status[1] = value

        def value_of(entry):
            return entry["item"]["price"] - entry["item"]["discount"]

        applied = 0
        percent_allowed = False
        if n > 0:
            threshold = INT_MAX
            while True:
                chosen = None
                for entry in entries:
                    v = value_of(entry)
                    if 0 <= v < threshold and (chosen is None or v >= value_of(chosen)):
                        chosen = entry
                if chosen is None:
                    percent_allowed = True
                    break
                v = value_of(chosen)
                best, best_code, surplus = 0, None, 0
                for code, status in statuses:
                    if status != 2:
                        continue
                    for kind, amount in t.coupons_for(code, chosen) or []:
                        if kind == FIXED and amount > best:
                            best, best_code = amount, code
                            chosen["code"], chosen["amount"] = code, min(amount, v)
                            surplus = max(0, amount - v)
                if best_code is not None:
                    shipment = chosen["shipment"]
                    shipment["surplus"] += surplus
                    if any(kind == SHIPPING for kind, _ in t.coupons_for(best_code, chosen)):
                        shipment["code"] = best_code
                    set_status(best_code, 4)
                    self.codes.append(best_code)
                    applied += 1
                threshold = v
                if applied >= n:
                    break

        goods = 0
        net_by_rate = []
        for entry in entries:
            net = value_of(entry) - entry["amount"]
            rate = entry["item"]["vat"]
            for pair in net_by_rate:
                if pair[0] == rate:
                    pair[1] += net
                    break
            else:
                net_by_rate.append([rate, net])
            entry["shipment"]["goods"] += net
            goods += net

        percent_code, percent_discount, free_shipping = "", 0, False
        if percent_allowed:
            best_rate, best_list = 0, None
            for code, status in statuses:
                if status == 4:
                    continue
                for entry in entries:
                    coupons = t.coupons_for(code, entry) or []
                    for kind, amount in coupons:
                        if kind == PERCENT and amount > best_rate:
                            best_rate, best_list, percent_code = amount, coupons, code
                            percent_discount = scaled(goods, amount, 10000)
            if best_list and any(kind == SHIPPING for kind, _ in best_list):
                free_shipping = True
            if percent_code:
                set_status(percent_code, 4)
                self.codes.append(percent_code)
        goods_after = goods - percent_discount

        for shipment in shipments:
            shipment["fees"] = t.shipment_fees(shipment["key"], shipment["weight"], self.country, self.payment,
                                               len(shipment["entries"]))
            if shipment["fees"]["shipping"] < 0:
                fees_valid = False

        if not free_shipping and applied < n:
            threshold = INT_MAX
            while True:
                chosen = None
                for shipment in shipments:
                    s = shipment["fees"]["shipping"] - shipment["surplus"]
                    if 0 <= s < threshold and (chosen is None or s >= chosen_s):
                        chosen, chosen_s = shipment, s
                if chosen is None:
                    break
                done = False
                for code, status in statuses:
                    if done or status != 2:
                        continue
                    for entry in chosen["entries"]:
                        if entry["code"]:
                            continue
                        coupons = t.coupons_for(code, entry)
                        if coupons and len(coupons) == 1 and coupons[0][0] == SHIPPING:
                            entry["code"], entry["amount"] = code, 0
                            chosen["code"] = code
                            set_status(code, 4)
                            self.codes.append(code)
                            applied += 1
                            done = True
                            break
                threshold = chosen_s
                if applied >= n:
                    break

        payment_fee = extra_fee = method = shipping_total = best = 0
        for shipment in shipments:
            fees = shipment["fees"]
            method = max(method, fees["method"])
            if free_shipping or shipment["code"]:
                charged = 0
            else:
                charged = max(0, fees["shipping"] - shipment["surplus"])
            total = shipment["goods"] + charged
            shipment["charged"] = charged
            if total == 0:
                continue
            shipping_total += charged
            if total > best:
                best, payment_fee, extra_fee = total, fees["payment"], fees["extra"]
        charged_total = goods_after + shipping_total
        if charged_total == 0:
            payment_fee = extra_fee = 0
        subtotal = charged_total + payment_fee
        grand = subtotal + extra_fee

        vat = []
        for rate, amount in net_by_rate:
            share = scaled(subtotal, amount, goods) if subtotal and amount and goods else 0
            vat.append([rate, scaled(share, rate, rate + 10000) if share and rate else 0])

        if applied >= n:
            for status in statuses:
                if status[1] == 2:
                    status[1] = 3

        sums = [goods, percent_discount, goods_after, shipping_total, payment_fee, subtotal, extra_fee, grand]
        if any(not -INT_MAX - 1 <= s <= INT_MAX for s in sums):
            prices_valid = False
        return {
            "pricesValid": prices_valid, "feesValid": fees_valid, "goods": goods, "percentCode": percent_code,
            "percentDiscount": percent_discount, "freeShipping": free_shipping, "goodsAfter": goods_after,
            "method": method, "shipping": shipping_total, "payment": payment_fee, "subtotal": subtotal,
            "extra": extra_fee, "grand": grand, "vat": vat, "codes": list(self.codes), "statuses": statuses,
            "entries": [{"code": e["code"], "amount": e["amount"], "price": e["item"]["price"],
                         "discount": e["item"]["discount"]} for e in entries],
            "shipments": [{"key": s["key"], "weight": s["weight"], "goods": s["goods"], "surplus": s["surplus"],
                           "code": s["code"], "fee": s["fees"]["shipping"]} for s in shipments],
        }


def model_of(tables, basket):
    """What the model computes for one generated basket: the answers and the final state."""
    model = Basket(tables, basket["payment"], basket["country"])
    for product in basket["products"]:
        model.products.append(product)
    answers = []
    for code in basket["codes"]:
        answer, _ = model.add_coupon(code)
        answers.append(answer)
    state = model.recompute()
    state["answers"] = answers
    return state


def differences(expected, actual, path=""):
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in expected:
            if key not in actual:
                yield "%s.%s: missing" % (path, key)
            else:
                yield from differences(expected[key], actual[key], "%s.%s" % (path, key))
    elif isinstance(expected, list) and isinstance(actual, list) and len(expected) == len(actual):
        for i, (e, a) in enumerate(zip(expected, actual)):
            yield from differences(e, a, "%s[%d]" % (path, i))
    elif expected != actual:
        yield "%s: model %r, program %r" % (path, expected, actual)


def main():
    data = json.load(sys.stdin)
    tables = Tables(data)
    failed = 0
    answers = {}
    for number, basket in enumerate(data["baskets"]):
        model = model_of(tables, basket)
        for answer in model["answers"]:
            answers[answer] = answers.get(answer, 0) + 1
        found = list(differences(model, basket["result"]))
        if found:
            failed += 1
            if failed <= 5:
                print("basket %d %s:" % (number, json.dumps({k: basket[k] for k in
                                                              ("payment", "country", "products", "codes")})))
                for line in found[:10]:
                    print("  " + line)
    print("%d baskets, %d differ; coupon answers by status: %s" % (len(data["baskets"]), failed, answers))
    return 1 if failed or not data["baskets"] else 0


if __name__ == "__main__":
    sys.exit(main())
